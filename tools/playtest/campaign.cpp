/*
 * Plays one profile through all the houses with a single game and bot, printing a tab-separated
 * line for each house won. Each turn of the loop waits for `nextHouse` to change, and the command
 * gives 1 as soon as a house outlasts the patience.
 */
#include "playtest/bot.h"
#include "playtest/commands.h"

namespace playtest {

int campaign(std::uint64_t seed)
{
    // Game time for one house: enough for dozens of attempts.
    constexpr Millis patience = 2h;

    LevelRig game({720, 1280}, seed);
    // The packs must be fetched as a player's are.
    game.settings.content_url = "https://packs.example.org/";
    game.launch();
    Bot bot(game, seed);

    fmt::print("house\tattempts\tstars\tall_stars\n");
    int won = 0;
    while (const auto house = bot.nextHouse()) {
        game.analytics.events.clear();
        if (!bot.playUntil([&] { return bot.nextHouse() != house; }, patience)) {
            fmt::print("campaign: stuck at {} with seed {}, {}/{} won\n", house->text(), seed, won, levelCount);
            return 1;
        }
        ++won;
        // Every level start since the last win counts, including earlier houses replayed for
        // stars.
        const auto attempts = std::ranges::count_if(game.analytics.events, [](const std::string& event) {
            return event.starts_with("level/") && event.ends_with("/start");
        });
        fmt::print("{}\t{}\t{}\t{}\n", house->text(), attempts, game.shell().login_obj_get_item_lvl(house->starsKey()),
                   game.shell().login_obj_get_stars_summery());
    }
    fmt::print("campaign: {}/{} won\n", won, levelCount);
    return 0;
}

} // namespace playtest
