/*
 * Runs a virtual X server and the game as child processes and works the game's window through
 * xdotool and Xlib. `Process` sends a child's output to a log file, which is also how `Desk`
 * learns the display number and the answers of xdotool. The constructor sets `display_` and
 * `launch` sets `window_`; the input methods and `glance` need both, so `launch` comes first.
 */
#include "window/desk.h"

#include "headless/host.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace window {
namespace {

using namespace std::chrono_literals;

// The connection closes itself when the caller's scope ends, also on an exception.
auto connectTo(const std::string& display)
{
    std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection)
        throw std::runtime_error("cannot reach the display " + display);
    return connection;
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

} // namespace

bool eventually(const std::function<bool()>& condition, stage::Millis limit)
{
    // The condition is tried before the clock is read, so it runs at least once even with a limit
    // of zero. A slow condition can overrun the limit.
    for (const auto end = std::chrono::steady_clock::now() + limit; !condition(); std::this_thread::sleep_for(10ms))
        if (std::chrono::steady_clock::now() > end)
            return false;
    return true;
}

Process::Process(std::vector<std::string> command, std::filesystem::path log) : log_(std::move(log))
{
    // These point into the strings of `command`, which must stay unchanged until the exec.
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    // `execvp` finds the end of the arguments by this null.
    words.push_back(nullptr);
    // Truncating lets one path serve many runs in turn. The descriptor itself closes on exec, but
    // the copies made by `dup2` stay open.
    const int output = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    id_ = fork();
    if (id_ == 0) {
        // Nothing is left running when a test crashes, and a test run in the background still hears SIGINT.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::signal(SIGINT, SIG_DFL);
        // The desktop's own libraries leak at exit; the windowless tests look for leaks of ours.
        setenv("ASAN_OPTIONS", "detect_leaks=0", true);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(words[0], words.data());
        // Reached only when the exec fails. `_exit` skips the exit handlers copied from the test
        // program, and the parent sees exit code 127.
        _exit(127);
    }
    close(output);
    if (id_ < 0)
        throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process()
{
    // A chance to end by itself first; `exitCode` waits up to a minute before the kill.
    signal(SIGTERM);
    if (!exitCode())
        signal(SIGKILL);
}

void Process::signal(int number) const
{
    // Once the child has been waited for, its id may belong to another process.
    if (!exitCode_)
        kill(id_, number);
}

bool Process::running()
{
    // A child can be waited for only once, so the result is stored. Exit code 3 gives 3, and an
    // end by SIGKILL gives -9.
    if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return !exitCode_;
}

std::optional<int> Process::exitCode()
{
    eventually([this] { return !running(); });
    return exitCode_;
}

std::string Process::output() const
{
    std::ostringstream text;
    text << std::ifstream(log_).rdbuf();
    return text.str();
}

// `exec` puts Xvfb in the place of the shell, so signals to `server_` reach it directly. It picks
// a free display and writes the number to its output, the log. `-noreset` keeps the server from
// resetting whenever the last client leaves, as xdotool does after each call.
Desk::Desk()
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1000x1440x24 2>/dev/null"},
              folder_.path / "server")
{
    // The closing newline shows that the number was written in full.
    eventually([this] { return server_.output().ends_with('\n') || !server_.running(); });
    if (!server_.running())
        throw std::runtime_error("Xvfb did not start");
    display_ = ":" + firstLine(server_.output());
}

Process& Desk::launch()
{
    // `emplace` ends a game that is still running before it starts the next. The documents folder
    // stays, so a second launch finds the files of the first.
    game_.emplace(std::vector<std::string>{"env", "DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                           headless::buildFolder() / "bin/skarvel", "--documents", documents()},
                  folder_.path / "game");
    // The game prints only once its window is open for good.
    const auto found = [this] {
        window_ = game_->output().empty() ? "" : firstLine(xdotool({"search", "--onlyvisible", "--name", "^Skarvel$"}));
        return !window_.empty();
    };
    // A game that ends early stops the wait at once instead of using up the minute.
    if (!eventually([&] { return !game_->running() || found(); }) || !game_->running())
        throw std::runtime_error("the game did not open its window:\n" + game_->output());
    xdotool({"windowfocus", window_});
    return *game_;
}

void Desk::drag(const std::vector<stage::Vec>& path)
{
    for (const stage::Vec& at : path) {
        xdotool(
            {"mousemove", "--window", window_, std::to_string(std::lround(at.x)), std::to_string(std::lround(at.y))});
        // Compared by address, so a later point with equal coordinates does not press again. A
        // path of one point is a click.
        if (&at == &path.front())
            xdotool({"mousedown", "1"});
    }
    xdotool({"mouseup", "1"});
}

void Desk::hold(stage::Vec at)
{
    xdotool({"mousemove", "--window", window_, std::to_string(std::lround(at.x)), std::to_string(std::lround(at.y))});
    xdotool({"mousedown", "1"});
}

void Desk::letGo()
{
    xdotool({"mouseup", "1"});
}

void Desk::hide()
{
    xdotool({"windowunmap", "--sync", window_});
}

void Desk::show()
{
    xdotool({"windowmap", "--sync", window_});
}

void Desk::focus(bool game)
{
    const auto display = connectTo(display_);
    XSetInputFocus(display.get(), game ? std::stoul(window_) : PointerRoot, RevertToPointerRoot, CurrentTime);
    // Waits until the server has handled the request.
    XSync(display.get(), False);
}

void Desk::pressKey(const std::string& name)
{
    xdotool({"key", name});
}

void Desk::closeWindow()
{
    const auto display = connectTo(display_);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = std::stoul(window_),
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    // A request to close, not a kill: the game receives it as an event and can save before it
    // ends.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

std::vector<unsigned long> Desk::glance()
{
    if (!game_->running())
        throw std::runtime_error("the game has ended:\n" + game_->output());
    constexpr int width = 720, height = 1280, step = 16;
    const auto display = connectTo(display_);
    XImage* image = XGetImage(display.get(), std::stoul(window_), 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    // Gives 45 by 80, or 3600 pixels, in a fixed order, so two glances compare index by index.
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step)
            pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
    XDestroyImage(image);
    return pixels;
}

std::string Desk::xdotool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + display_, "xdotool"});
    Process tool(std::move(arguments), folder_.path / "xdotool");
    // A failed call gives an empty text, which `launch` reads as no window yet.
    return tool.exitCode() == 0 ? tool.output() : "";
}

} // namespace window
