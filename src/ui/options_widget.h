/// A round button that opens and closes a column of further items. It listens on the whole stage, so its owner must let
/// touches pass, and it never takes a touch for itself.
#pragma once

#include "shell/shell.h"

#include <deque>

namespace ui {

using namespace shell;

class OptionsWidget : public Placeable<OptionsWidget, Group> {
public:
    /// What an item shows in one of its states.
    struct Look {
        std::string caption;
        FilePath def;
        /// The pressed picture; without one, `def` lights up.
        std::optional<FilePath> over;
    };

    explicit OptionsWidget(Shell& shell);

    /// Adds the main button. The further items line up from it in that direction, a unit vector.
    void ini(const std::string& caption, const FilePath& closed, const FilePath& open, Vec direction, double offset);
    /// `valueOf` gives the position of the look to show.
    void addSwitch(std::vector<Look> looks, Action action, std::function<int()> valueOf);
    void addButton(const std::string& caption, const FilePath& picture, Action callback);
    /// These two go into the row beside the main button, and always show.
    void addExtSwitch(std::vector<Look> looks, Action action, std::function<int()> valueOf);
    void addExtButton(const std::string& caption, const FilePath& closed, const FilePath& open, Action callback);

    void toggle();
    void close() { showColumn(false); }
    /// Whether the column is open. The sound switches, the game's one use, need only `ini` and `addSwitch`; this,
    /// `close` and `setAct` are for an owner that works the column from outside.
    bool getOpened() const { return opened_; }
    /// Runs at every toggle.
    void setAct(Action action) { callback_ = std::move(action); }
    void start();
    void stop() { listening_.cancel(); }
    /// For an owner that has stopped it and hands it the touches itself. True when an item lies under the finger.
    bool touch(const Touch& touch);

private:
    struct Item {
        Group& group;
        std::vector<Look> looks;
        Action callback;
        std::function<int()> valuecheck;
        Image* over = nullptr;
        bool super = false;

        void showState();
        double radius() const { return std::min(group.width(), group.height()) / 2; }
    };

    void showColumn(bool open);
    void addBacking();

    Shell& shell_;
    Group& backing_;
    std::deque<Item> items_;
    Vec direction_;
    double offset_ = 0;
    int rowCount_ = 0;
    bool opened_ = false;
    Action callback_;
    Handle listening_;
};

/// The game's one use of it: the switches for sound and music.
OptionsWidget& addSoundOptions(Group& parent, Shell& shell, Vec direction = {0, 1});

} // namespace ui
