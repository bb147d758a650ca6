/// The real game on a display of its own, worked from outside like a player would.
#pragma once

#include "stage/geometry.h"
#include "support/scratch_folder.h"

#include <functional>
#include <optional>
#include <vector>

namespace window {

/// Waits in real time; false when the limit passes first.
bool eventually(const std::function<bool()>& condition, stage::Millis limit = std::chrono::seconds(60));

/// Another program. It is ended with this object.
class Process {
public:
    /// Both of its output streams go to `log`.
    Process(std::vector<std::string> command, std::filesystem::path log);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void signal(int number) const;
    bool running();
    /// Waits for its end. Negative when a signal killed it, nothing when it runs on.
    std::optional<int> exitCode();
    std::string output() const;

private:
    std::filesystem::path log_;
    int id_ = 0;
    std::optional<int> exitCode_;
};

/// The display is large enough for the window to show the content unscaled.
class Desk {
public:
    Desk();

    std::filesystem::path documents() const { return folder_.path / "documents"; }
    /// Returns when the game's window is there.
    Process& launch();

    /// In content units.
    void click(stage::Vec at) { drag({at}); }
    void drag(const std::vector<stage::Vec>& path);
    /// Holds the button down there until `letGo`.
    void hold(stage::Vec at);
    void letGo();
    /// As a desktop does when the window is minimised or moved to another workspace, and back.
    void hide();
    void show();
    /// Gives the keyboard's focus to the desktop, or back to the game.
    void focus(bool game);
    void pressKey(const std::string& name);
    /// As the close button of a window manager does.
    void closeWindow();
    /// Every sixteenth pixel of every sixteenth row, as 0xrrggbb.
    std::vector<unsigned long> glance();

private:
    std::string xdotool(std::vector<std::string> arguments);

    support::ScratchFolder folder_;
    Process server_;
    std::string display_, window_;
    std::optional<Process> game_;
};

} // namespace window
