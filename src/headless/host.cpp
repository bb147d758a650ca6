/*
 * Drives a game without a window by moving its time on in steps and finding what is on the screen.
 * `platform` hands the game the host's fakes, and `wait` then moves mailbox, clock and stage along
 * together. Touches and searches act on that same stage, so a caller typically waits, looks for a
 * node and presses.
 */
#include "headless/host.h"

namespace headless {
namespace {

template <class T>
T* topmostInSight(Stage& stage, auto matches)
{
    // The search runs backwards through the descendants, so of several matches the last one wins.
    // Nodes that are hidden or wholly off the screen are passed over.
    const Box screen = Box::around(stage.centre(), stage.size());
    const std::vector<T*> nodes = stage.root().descendants<T>();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const T* node) {
        return matches(*node) && node->showing() && node->contentBounds().overlaps(screen);
    });
    return found == nodes.rend() ? nullptr : *found;
}

} // namespace

std::filesystem::path buildFolder()
{
    // Goes two folders up from the running program: build/bin/game gives "build". The link is read
    // once, on the first call.
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

Host::Host(Vec size, std::uint64_t seed) : stage(files, size, seed) {}

Platform Host::platform()
{
    return platform(files);
}

Platform Host::platform(Files& documents)
{
    return {documents, clock,        console, audio,     http,       archives,       dialogs,
            videos,    secondVideos, banners, analytics, "headless", "file:///host/"};
}

void Host::wait(Millis time)
{
    // The last step may be shorter: with frames of 16 ms, 40 ms become 16, 16 and 8. A rest within
    // the tolerance gets no step of its own.
    for (Millis left = time; left > Stage::tolerance; left -= Stage::frameTime) {
        const Millis step = std::min(left, Stage::frameTime);
        // Replies come first and the clock moves before the stage, so whatever runs in `advance`
        // sees both the replies' effects and the new time.
        mailbox.deliver();
        clock.sinceEpoch += step;
        stage.advance(step);
        if (afterStep)
            afterStep();
    }
}

bool Host::waitUntil(const std::function<bool()>& condition, Millis limit)
{
    // The condition is tested before the limit, so it is tested once even with a limit of zero,
    // and again after the last frame.
    for (Millis waited{}; !condition(); waited += Stage::frameTime) {
        if (waited >= limit)
            return false;
        frames(1);
    }
    return true;
}

void Host::drag(const std::vector<Vec>& path)
{
    // An empty path throws here, before anything is pressed. A single point is a press and a lift
    // in place.
    press(path.at(0));
    for (std::size_t i = 1; i < path.size(); ++i)
        slide(path[i]);
    lift(path.back());
}

Text* Host::findText(std::string_view text)
{
    return topmostInSight<Text>(stage, [&](const Text& node) { return node.text() == text; });
}

Image* Host::findImage(std::string_view pathEnd)
{
    return topmostInSight<Image>(stage, [&](const Image& node) { return node.file().ends_with(pathEnd); });
}

} // namespace headless
