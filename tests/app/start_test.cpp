/*
 * Checks what a launch reads, saves, plays and prepares, and what still happens once the game has
 * ended. The fixture puts a small parameter table in place before each test, so the expected
 * figures come from there. Launching twice on one rig stands for two runs on the same disk, as the
 * files outlast the app.
 */
#include "support/game_rig.h"
#include "title/title_scene.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

struct Start : Test, GameRig {
    Start()
    {
        files.replaced["data/prms.tsv"] = "name\tvalue\nstart_gold\t70\nelixir_max_start\t25\n1_gold_bonus\t9\n";
    }

    // Reads the document on disk and not the live profile, so it shows what was really written. It
    // throws when the save does not decode.
    PlayerProfile saved() { return decodeProfile(files.read(document("raduva_v3"))).value(); }
};

TEST_F(Start, TheFirstRunBringsGoldAndAFullTankOnce)
{
    launch();
    EXPECT_EQ(profile().elixirText(), "25/25");
    EXPECT_EQ(saved().gold, 70);
    EXPECT_THAT(files.read(document("raduva_v3")), Not(HasSubstr("elix_max")));
    EXPECT_TRUE(files.exists(document("loader_data")));

    // Spending first tells a kept tank from a refilled one: the second launch must show 20/25, and
    // 70 gold rather than a second gift.
    profile().spendElixir(5);
    stage.lifecycle(Lifecycle::exit);
    launch();
    EXPECT_EQ(profile().gold, 70);
    EXPECT_EQ(profile().elixirText(), "20/25");
}

TEST_F(Start, ATankSmallerThanALevelsCostStartsFullEnoughButIsSavedAsItIs)
{
    files.replaced["data/prms.tsv"] = "name\tvalue\nelixir_max_start\t25\nelixir_cost_to_play\t40\n";
    launch();
    // Passing the level's cost of 40 raises the tank from 25 to 40, while `elix_max` itself stays
    // at 25.
    EXPECT_EQ(profile().elixirText(shell().levelCost()), "40/40");
    EXPECT_EQ(profile().elix_max, 25);
}

TEST_F(Start, TheSplashLeadsToTheTitleByItself)
{
    launch();
    EXPECT_THAT(audio.played, ElementsAre("brindel"));
    // After two seconds there is still no scene, and after four the title has come without a tap.
    wait(2s);
    EXPECT_FALSE(scene<Scene>());
    wait(2s);
    EXPECT_TRUE(scene<title::TitleScene>());
    EXPECT_EQ(audio.music(), "map_music");
    EXPECT_TRUE(shell().adverts.videoReady());
}

TEST_F(Start, TheFirstFrameWaitsForNothingButTheSplash)
{
    launch();
    EXPECT_THAT(stage.pictures().keptReady(), IsEmpty());
    frames(2);
    std::vector<std::string> ready;
    for (const Texture* picture : stage.pictures().keptReady())
        ready.push_back(picture->name);
    EXPECT_THAT(ready, Contains("image/NewMenu/BgMenu.png"));
    EXPECT_THAT(ready, Each(Not(StartsWith("image/animation/"))));
}

TEST_F(Start, TheRefreshComesTooLateForWhatTheStartHasRead)
{
    http.replies["prms.tsv"] = {.status = 200, .body = "name\tvalue\nstart_gold\t1\n1_gold_bonus\t1\n"};
    launch();
    frames(1);
    EXPECT_THAT(http.requests, ElementsAre("prms.tsv", "houses.tsv"));
    // The fetched table answers new lookups with 1, while the profile and the gold packs keep the
    // 70 and 9 they took during the launch.
    EXPECT_EQ(shell().get_prm("start_gold"), 1);
    EXPECT_EQ(profile().gold, 70);
    EXPECT_EQ(shell().goldPacks[0], 9);
}

TEST_F(Start, ProgressIsSavedOnSuspendOnExitAndAfterAnError)
{
    launch();
    // Each way of saving gets its own amount, so the figure on disk tells which one wrote it last.
    profile().gold = 1;
    stage.lifecycle(Lifecycle::suspend);
    EXPECT_EQ(saved().gold, 1);
    profile().gold = 2;
    app->saveAfterError();
    EXPECT_EQ(saved().gold, 2);
    profile().gold = 3;
    stage.lifecycle(Lifecycle::exit);
    profile().gold = 4;
    stage.lifecycle(Lifecycle::suspend);
    EXPECT_EQ(saved().gold, 3) << "nothing is heard after the exit";
}

TEST_F(Start, RepliesThatComeAfterTheEndAreIgnored)
{
    // The replies are held until the app is destroyed and only then delivered, so no document may
    // appear from them.
    mailbox.held = true;
    launchToTitle();
    app.reset();
    mailbox.held = false;
    wait(1s);
    EXPECT_FALSE(files.exists(document("prms")) || files.exists(document("houses/minis/city/c1.png")));
}

} // namespace
