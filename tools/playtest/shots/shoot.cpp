/*
 * Steps a game to the moment worth a picture, and runs the chosen stories at four screen sizes.
 * Shoot's waiting methods throw when the game does not get there. shots() catches that for each
 * run, reports it and carries on with the others, so one broken story costs only its own pictures.
 */
#include "playtest/shots/shoot.h"

#include "playtest/bot.h"
#include "playtest/commands.h"
#include "playtest/parallel.h"

#include <atomic>

namespace playtest {

void Shoot::snap(const std::string& name)
{
    // Set anew for each picture, so a banner from an earlier one does not linger.
    banners.shownAt ? banner_.show(*banners.shownAt) : banner_.hide();
    camera_.save(stage, folder_ / (name + ".png"));
}

void Shoot::snapAfter(Millis time, const std::string& name)
{
    // Replaces any step callback already set, and leaves none behind.
    afterStep = [this] {
        DrawList unseen;
        stage.draw(unseen);
    };
    wait(time);
    afterStep = {};
    snap(name);
}

void Shoot::await(std::string_view what, const std::function<bool()>& condition)
{
    if (!waitUntil(condition, 5min))
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

void Shoot::push(ui::ButtonList& buttons, std::string_view name)
{
    await(fmt::format("the button \"{}\"", name), [&] { return buttons.named(name) != nullptr; });
    tap(buttons.named(name)->centre());
}

void Shoot::playUntilWon()
{
    // Stops at a loss or after an hour as well, hence the check for a win below.
    Bot(*this, 1).playUntil([this] { return level().state.decided(); }, 1h);
    if (!level().state._win())
        throw std::runtime_error("the level was not won");
}

int shots(const std::filesystem::path& folder, const std::string& only)
{
    constexpr Vec sizes[] = {{720, 1280}, {800, 1200}, {800, 1280}, {960, 1280}};
    std::vector<Story> stories = menuStories();
    std::ranges::move(levelStories(), std::back_inserter(stories));
    // An empty filter is found in every name and keeps all stories.
    std::erase_if(stories, [&](const Story& story) { return story.name.find(only) == std::string::npos; });
    if (stories.empty())
        throw std::runtime_error(fmt::format("no story has \"{}\" in its name", only));

    std::atomic<int> failures = 0;
    // With four sizes, index 6 is story 1 at size 2, 800x1280. One Story may be played at several
    // sizes at once, so it must keep its changing state in the Shoot.
    inParallel(stories.size() * std::size(sizes), [&](std::size_t index) {
        const Story& story = stories[index / std::size(sizes)];
        const Vec size = sizes[index % std::size(sizes)];
        const std::string sizeName = fmt::format("{}x{}", size.x, size.y);
        try {
            Shoot shoot(size, folder / sizeName);
            story.play(shoot);
        } catch (const std::exception& error) {
            fmt::print(stderr, "shots: {} at {}: {}\n", story.name, sizeName, error.what());
            ++failures;
        }
    });
    return failures == 0 ? 0 : 1;
}

} // namespace playtest
