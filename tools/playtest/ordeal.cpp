/*
 * Plays one seeded game from a random profile, in rounds of abuse followed by proof that the fair
 * bot can still get on. runOrdeal builds the rig, launchAnyGame prepares the settings and save and
 * launches, and Ordeal::run repeats the rounds until ten minutes of stage time have passed. Failed
 * checks travel as exceptions up to runOrdeal, which adds the time and place. These steps draw
 * from one shared Random, so adding or moving a draw changes the games that old seeds replay.
 */
#include "playtest/ordeal.h"

#include "playtest/bot.h"
#include "playtest/mischief.h"
#include "stage/draw_list.h"

namespace playtest {
namespace {

constexpr Millis playTime = 10min;

/// Somewhere along the 80 levels.
PlayerProfile anyProfile(Random& random)
{
    PlayerProfile profile;
    // The first houses hold the tutorials, so they get more than their share.
    const int anyLevel = random.between(1, random.chance(0.2) ? 7 : levelCount);
    // Every tenth house is followed by a star lock.
    const bool shortOfStars = random.chance(0.15);
    // Back to the first house after a lock: 37 gives 36 / 10 * 10 + 1 = 31, with one star from
    // each of the 30 houses before it.
    const int reached = shortOfStars ? (anyLevel - 1) / 10 * 10 + 1 : anyLevel;
    profile.cur_loc = HouseId::ofLevel(reached);
    for (int won = 1; won < reached; ++won)
        level::recordWin(profile.items, HouseId::ofLevel(won), shortOfStars ? 1 : random.between(1, 3));
    profile.start_gold = true;
    profile.gold = random.pick(std::array{0, 40, 5000});
    for (int& count : profile.consumes)
        count = random.between(0, 3);
    return profile;
}

void launchAnyGame(LevelRig& game, Random& random)
{
    game.settings.options_alternative = random.chance(0.5);
    game.settings.options_vungle = random.chance(0.5);
    // Quick parts bring more wins into the ten minutes.
    game.settings.options_cheats = random.chance(0.25);
    game.settings.content_url = "https://packs.example.org/";
    game.settings.options_debug = random.chance(0.1);
    game.http.online = random.chance(0.9);
    // The save and settings must be in place before the launch. One game in twenty finds no save.
    if (const bool playedBefore = random.chance(0.95); playedBefore)
        game.files.write(game.settings.options_save_fname, encodeProfile(anyProfile(random)));
    game.launch();
}

class Ordeal {
public:
    Ordeal(LevelRig& game, Random& random, std::uint64_t seed) : game_(game), random_(random), bot_(game, seed) {}

    void run()
    {
        // The hook holds this object, so the game must not be stepped after it is gone.
        game_.afterStep = [this] { afterFrame(); };
        while (game_.stage.now() < playTime) {
            burst();
            // Before the bot's turn, or a finger left down or a dead network could pass for a dead
            // end.
            mischief_.calmDown();
            findWayOn();
            if (random_.chance(0.25))
                revisit();
        }
        game_.stage.lifecycle(Lifecycle::exit);
        watchdog_.checkSave();
    }

private:
    void afterFrame()
    {
        watchdog_.checkFrame();
        if (random_.chance(0.01))
            game_.stage.draw(picture_);
    }

    void burst()
    {
        const Millis end = game_.stage.now() + 3s + random_.unit() * 90s;
        const double fairShare = random_.unit() * 0.4;
        const int longestRest = random_.pick(std::array{2, 6, 20});
        while (game_.stage.now() < end) {
            if (random_.chance(fairShare))
                bot_.step();
            else
                mischief_.strike();
            // A rest of 0 frames lets several acts fall into one frame.
            game_.frames(random_.between(0, longestRest));
        }
    }

    void findWayOn()
    {
        // Turns empty when the scene goes, which the tests below rely on.
        const Ref<level::LevelScene> level = game_.scene<level::LevelScene>();
        if (level) {
            // Read before inspectBoard, where the bot may already play: a move made there counts
            // as a way on.
            const int movesDone = level->state.stats_obj.moves_done;
            inspectBoard(level);
            require(bot_.playUntil([&] { return !level || level->state.stats_obj.moves_done > movesDone; }, 2min),
                    "dead end: the bot can make no move");
            if (random_.chance(0.75))
                giveUp(level);
            require(bot_.playUntil([&] { return !level; }, 30min), "dead end: the level never ends");
        }
        const auto inLevel = [&] { return game_.scene<level::LevelScene>() != nullptr; };
        // A map without its pictures needs a new start before the bot can go on, so it is no dead
        // end yet.
        if (bot_.playUntil([&] { return inLevel() || mapLacksHouses(); }, 2min) && mapLacksHouses())
            relaunch();
        require(bot_.playUntil(inLevel, 1min), "dead end: the bot can start no level");
    }

    /// The title scene's download has failed. The houses that it brings stay locked until the next start.
    bool mapLacksHouses()
    {
        const HouseId house = bot_.nextHouse().value_or(HouseId::ofLevel(levelCount));
        return game_.scene<map::MapScene>() && !game_.stage.pictures().available(house.miniature());
    }

    /// The bot seldom goes back, but only there can a worse result overwrite a better one.
    void revisit() { game_.enterLevel(random_.between(1, game_.shell().get_lvl())); }

    void relaunch()
    {
        game_.stage.lifecycle(Lifecycle::exit);
        game_.launch();
    }

    void inspectBoard(const Ref<level::LevelScene>& level)
    {
        if (bot_.playUntil([&] { return !level || level->awaitsChain(); }, 1min))
            game_.wait(1s);
        // The level may end or the board move on during the second's wait, so both are asked
        // again.
        if (level && level->awaitsChain())
            watchdog_.checkBoardAtRest();
    }

    /// Through the pause window, unless the level ends first.
    void giveUp(const Ref<level::LevelScene>& level)
    {
        const auto over = [&] { return !level || level->state.decided() || level->state._moves(); };
        for (int tries = 0; !over(); ++tries) {
            require(tries < 20, "dead end: the pause window does not lead out");
            if (level->state.tasksDone && !level->windows.open())
                return;
            // With no window open this taps pause, and the next try can then tap end.
            game_.tapButton(level->windows.open() ? "end" : "pause");
            game_.wait(1s);
        }
    }

    // Members are built in the order they stand here, and those below use game_ and random_, so
    // these two stay first.
    LevelRig& game_;
    Random& random_;
    Bot bot_;
    Watchdog watchdog_{game_};
    Mischief mischief_{game_, watchdog_, random_};
    DrawList picture_;
};

} // namespace

void runOrdeal(std::uint64_t seed)
{
    // Neither the game's dice nor the bot's.
    Random random(seed << 32);
    // Declared outside the try, so the handler can still ask it for the time and place.
    LevelRig game({random.chance(0.5) ? 720.0 : 960.0, 1280}, seed);
    launchAnyGame(game, random);
    try {
        Ordeal(game, random, seed).run();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} (after {:.1f} s, {} {})", error.what(), game.stage.now() / 1s,
                                             game.scene<level::LevelScene>() ? "in" : "outside",
                                             game.profile().cur_loc.text()));
    }
}

} // namespace playtest
