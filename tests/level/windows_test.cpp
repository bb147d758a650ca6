/*
 * Plays through the windows that interrupt a level: no moves left, defeat, pause and shop.
 * `Attempt` starts a level with known prices, and the tests then tap buttons by name and let time
 * pass so that windows can slide in and out. Short waits of 50 ms land a second tap while the
 * first is still being carried out, which shows whether an action can happen twice. Outcomes are
 * read from the profile, the level's stats and its state.
 */
#include "support/fire_level.h"

#include <gtest/gtest.h>

namespace support {
namespace {

struct Attempt : LevelRig {
    // Options and prices are set before `startLevel`, so the level begins with them. The tests
    // count on these numbers: 50 gold buys 5 moves, and the one video gives 3.
    explicit Attempt(bool alternative = true)
    {
        settings.options_alternative = alternative;
        skipTutorials();
        for (const auto& [name, value] : Rows{{"buy_moves_cost", "50"},
                                              {"buy_moves_bonus", "5"},
                                              {"video_moves_bonus", "3"},
                                              {"video_moves_times", "1"},
                                              {"1_staffs_cost", "40"}})
            shell().data_obj.set(name, value);
        startLevel(1);
    }

    // A failed `ASSERT_TRUE` leaves just this function. The test that called it goes on, so later
    // failures may follow from the first one reported.
    void choose(std::string_view name, Millis time = 3s)
    {
        ASSERT_TRUE(tapButton(name)) << name;
        wait(time);
    }
    void runOutOfMoves()
    {
        // Adding the negative of what is left brings the count to exactly zero without playing a
        // chain.
        level().addMoves(-stats().moves);
        wait(3s);
    }
    void lose()
    {
        runOutOfMoves();
        choose("no");
    }
};

TEST(Interruptions, MovesArePaidOnceAndOnlyWithEnoughGold)
{
    Attempt game;
    game.runOutOfMoves();
    // One gold short of the price, so "yes" has to open the shop instead of selling moves.
    game.profile().gold = 49;
    game.choose("yes");
    ASSERT_TRUE(game.level().windows.shop());
    game.tap(game.findImage("close.png")->contentPosition());
    game.wait(1s);

    game.profile().gold = 50;
    // The taps after the first come 50 ms apart, before the window is gone. Just the first may
    // count: a second pack would make 10 moves, the video 8, and "no" would end the level.
    for (const char* name : {"yes", "yes", "no", "video"})
        game.choose(name, 50ms);
    game.wait(3s);
    EXPECT_EQ(game.profile().gold, 0);
    EXPECT_EQ(game.stats().moves, 5);
    EXPECT_TRUE(game.level().awaitsChain());
}

TEST(Interruptions, AFingerLeftOnAWindowThatHasGoneActsNoMoreWhenItsReleaseIsLost)
{
    Attempt game;
    game.runOutOfMoves();
    const Vec no = game.level().buttons.named("no")->centre();
    // Finger 1 stays down on the button while a complete tap on the same spot gives up the level.
    game.press(no, 1);
    game.tap(no);
    ASSERT_TRUE(game.level().state._defeat());
    // The first finger's release never came; it comes down again while the no-moves window slides away.
    const Vec elsewhere = game.cellToScreen({4, 4});
    EXPECT_NO_THROW(game.press(elsewhere, 1));
    game.lift(elsewhere, 1);
    game.wait(3s);
    EXPECT_TRUE(game.level().state._defeat());
    EXPECT_TRUE(game.level().buttons.named("replay"));
}

TEST(Interruptions, PacksGetDearerAndAChainIsOfferedOneMoreThanAPart)
{
    struct Case {
        std::string needs, limit;
        std::vector<int> prices;
    };
    // With a need of 3, each last move earns a part, and the moves run out once that is placed.
    for (const auto& [needs, limit, prices] :
         {Case{"99_3_3", "3", {10, 20, 40, 60}}, Case{"99_3_3", "1", {10, 20}}, Case{"3_3_3", "1", {10}}}) {
        FireLevel game({{"fire_elm_val", needs}, {"max_moves", "1"}});
        for (const auto& [name, value] : Rows{{"buy_moves_times", limit},
                                              {"buy_moves_bonus", "1"},
                                              {"buy_moves_cost", "10"},
                                              {"buy_moves_cost_x", "2"}})
            game.shell().data_obj.set(name, value);
        game.startLevel(1);

        std::vector<int> paid;
        // The size check allows one purchase beyond the expected list, enough to fail the
        // comparison without looping on if packs never ran out.
        while (!game.level().state.decided() && paid.size() <= prices.size()) {
            game.playChain(topThree);
            if (game.partReady())
                game.placePart();
            game.wait(3s);
            // Gold is refilled every round, so what is missing from 100 afterwards is the price of
            // that one pack.
            game.profile().gold = 100;
            if (game.tapButton("yes")) {
                game.wait(2s);
                paid.push_back(100 - game.profile().gold);
            }
        }
        EXPECT_EQ(paid, prices);
        EXPECT_TRUE(game.findText("level failed"));
    }
}

TEST(Interruptions, AVideoGivesMovesUnlessThePlayerGaveUp)
{
    Attempt watched;
    watched.runOutOfMoves();
    watched.choose("video");
    EXPECT_EQ(watched.stats().moves, 3);
    EXPECT_TRUE(watched.level().awaitsChain());
    // The second request meets the limit of one video. It must add no moves and leave no second
    // video event.
    watched.runOutOfMoves();
    watched.choose("video");
    EXPECT_EQ(watched.stats().moves, 0) << "the one video is used up";
    EXPECT_EQ(watched.analytics.events,
              (std::vector<std::string>{"level/village 1/start", "video/village 1/moves_buying"}));

    Attempt late;
    // The video is now asked for but gives nothing yet, so the player can give up while it is
    // pending. The doubled "no" must still sound the defeat once.
    late.videos.playsAtOnce = false;
    late.runOutOfMoves();
    late.choose("video");
    late.choose("no", 50ms);
    late.choose("no");
    EXPECT_EQ(late.audio.count("level_failed"), 1);

    // The next reward is the booster's, even when it comes in the next attempt.
    late.choose("stuff");
    late.choose("replay");
    late.videos.send(AdEvent::Phase::shown);
    late.wait(1s);
    // A late reward for moves would lift the count above `max_moves`; it has to arrive as a robot
    // instead.
    EXPECT_EQ(late.stats().moves, late.level().setup.max_moves);
    EXPECT_EQ(late.profile().consumes[Booster::robot], 1);
}

TEST(Interruptions, DefeatSellsBoostersForExactlyTheirPrice)
{
    // Each purchase is tried with the exact price and with one gold less.
    for (const int missing : {0, 1}) {
        Attempt all;
        // Two of each are held before the defeat, yet the magnet count is expected at 0 when the
        // purchase fails and 1 when it succeeds.
        all.profile().consumes = {{2, 2, 2}};
        all.lose();
        all.profile().gold = 100 - missing;
        all.choose("buy_all");
        // With 100 gold nothing is left; with 99 nothing is taken.
        EXPECT_EQ(all.profile().gold, missing * 99);
        EXPECT_EQ(all.profile().consumes[Booster::magnet], 1 - missing);

        Attempt offer(false);
        offer.lose();
        offer.profile().gold = 40 - missing;
        offer.tap(offer.findImage("posoh.png")->contentPosition());
        offer.tap(offer.findText("40")->contentPosition() - Vec{0, 20});
        EXPECT_EQ(offer.profile().consumes[Booster::mstick], 1 - missing);
        EXPECT_EQ(offer.level().windows.shop() != nullptr, missing == 1);
    }
}

TEST(Interruptions, AReplayCostsItsElixirOnceOrLeadsToTheMap)
{
    for (const int missing : {0, 1}) {
        Attempt game;
        const int cost = game.shell().levelCost();
        game.profile().elix = cost - missing;
        game.choose("pause");
        // Two taps 50 ms apart must charge once. With one elixir too few nothing is charged, and
        // the level scene gives way to the map.
        game.choose("replay", 50ms);
        game.choose("replay");
        EXPECT_EQ(game.profile().elix, missing ? cost - 1 : 0);
        EXPECT_EQ(game.scene<level::LevelScene>() == nullptr, missing == 1);
    }
}

TEST(Interruptions, UnderThePauseWindowOnlyThePauseButtonActs)
{
    Attempt game;
    game.choose("pause");
    // The bag button can still be found under the window, but tapping it must not open the booster
    // bar.
    game.choose("bag");
    EXPECT_FALSE(game.level().boosters.barShown());
    game.tap(game.findImage("settings.png")->contentPosition() - Vec{0, 40});
    game.wait(1s);
    game.tap(game.findImage("sound_on.png")->contentPosition());
    EXPECT_TRUE(game.findImage("sound_off.png"));

    // The second tap on "pause" closes the window. "end" follows while it is still leaving and
    // must not end the level.
    game.choose("pause", 50ms);
    game.choose("end");
    EXPECT_TRUE(game.level().awaitsChain());
}

TEST(Interruptions, EveryCornerOfAButtonIsThatButtons)
{
    Attempt game;
    const auto check = [&](std::initializer_list<const char*> names) {
        ui::ButtonList& buttons = game.level().buttons;
        for (const char* name : names) {
            const ui::ScreenButton* button = buttons.named(name);
            ASSERT_TRUE(button) << name;
            // The points lie 0.45 of the size from the centre, just inside the edge at 0.5: for a
            // button 100 wide, 45 to either side. If a neighbour overlapped a corner, `find` could
            // return that one instead.
            const Vec reach = button->node->contentBounds().size() * 0.45;
            for (const Vec corner : {reach, reach * -1, Vec{reach.x, -reach.y}, Vec{-reach.x, reach.y}})
                EXPECT_EQ(buttons.find(button->centre() + corner), button) << name;
        }
    };
    game.choose("pause");
    check({"resume", "replay", "end", "money_more"});
    game.choose("resume");
    game.runOutOfMoves();
    check({"yes", "video", "no", "money_more"});
    game.choose("no");
    check({"stuff", "buy_all", "replay", "to_map", "money_more"});
}

} // namespace
} // namespace support
