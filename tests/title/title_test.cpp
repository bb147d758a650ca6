/*
 * Follows the game from launch through the splash to the title and on to the map, with a check on
 * which packs are requested. Conditions such as `http.online` or `mailbox.held` are set before the
 * launch, since the fetch starts on the way to the title. After that a test moves on with `wait`
 * and looks at scenes, images, sounds and requests.
 */
#include "map/map_scene.h"
#include "shell/progress_bar.h"
#include "support/game_rig.h"
#include "title/title_scene.h"

#include <gmock/gmock.h>

namespace {

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

struct Title : testing::Test, support::GameRig {
    std::vector<std::string> packsRequested() const
    {
        // Filters a copy, so the rig's record stays whole; order and repeats are kept.
        std::vector<std::string> packs = http.requests;
        std::erase_if(packs, [](const std::string& name) { return !name.ends_with(".zip"); });
        return packs;
    }

    void relaunch()
    {
        // The old game goes before the record is cleared, so only requests of the new one are
        // counted. The files stay, as after a real restart.
        app.reset();
        http.requests.clear();
        launchToTitle();
    }
};

TEST_F(Title, TheSplashLeadsToItByItself)
{
    launch();
    wait(2650ms);
    EXPECT_FALSE(scene<Scene>());
    wait(100ms);
    EXPECT_TRUE(scene<title::TitleScene>());
    EXPECT_FALSE(findImage("brindel_logo.png"));
    EXPECT_THAT(audio.played, ElementsAre("brindel", "map_music", "logo_dragons"));
}

TEST_F(Title, TapsCutTheSplashShortAndOpenItOnce)
{
    launch();
    tap(stage.centre());
    tap(stage.centre());
    wait(300ms);
    EXPECT_TRUE(scene<title::TitleScene>());
    // Outlasts the 2.75 s in which the splash ends by itself, so a second opening by its own timer
    // would be counted too.
    wait(5s);
    EXPECT_EQ(audio.count("logo_dragons"), 1);
}

TEST_F(Title, TheSplashTakesNoTapWhileItFadesOut)
{
    launch();
    // At 2450 ms the logo is still there and 200 ms later it is gone, so the tap lands in the
    // fade.
    wait(2450ms);
    tap(stage.centre());
    EXPECT_TRUE(findImage("brindel_logo.png"));
    wait(200ms);
    EXPECT_FALSE(findImage("brindel_logo.png"));
    wait(5s);
    EXPECT_EQ(audio.count("logo_dragons"), 1);
}

TEST_F(Title, AFirstLaunchFetchesTwoPacksBeforeItOffersPlay)
{
    mailbox.held = true;
    launchToTitle();
    EXPECT_TRUE(findText("Loading..."));
    EXPECT_FALSE(findImage("PlayBtn.png"));
    // The sky is light: the bar goes without its dark plate.
    const auto bars = scene<title::TitleScene>()->children<ProgressBar>();
    ASSERT_EQ(bars.size(), 1u);
    for (const Rect* plate : bars.front()->children<Rect>())
        EXPECT_EQ(plate->alpha, 0);
    mailbox.held = false;
    wait(1s);
    EXPECT_THAT(app->shell.data_obj.loader.filesLoaded, ElementsAre("part1.zip", "part2.zip"));

    const Vec play = scene<title::TitleScene>()->buttons.named("play")->centre();
    // Pressed on the button but released away from it, which must not count as a press.
    drag({play, {10, 600}});
    EXPECT_EQ(audio.count("play_button"), 0);
    tap(play);
    wait(100ms);
    // Comes while the first tap is still taking effect; the sound and the map must follow once.
    tap(play);
    wait(1s);
    EXPECT_TRUE(scene<map::MapScene>());
    EXPECT_EQ(audio.count("play_button"), 1);
}

TEST_F(Title, WithoutAReachableHostItSaysSoAndStillOffersPlay)
{
    settings.content_url = "https://packs.example.org/";
    http.online = false;
    launchToTitle();
    EXPECT_TRUE(findText("No internet connection!") && findImage("PlayBtn.png"));
    EXPECT_THAT(packsRequested(), IsEmpty());
    wait(1500ms);
    EXPECT_FALSE(findText("No internet connection!"));
}

TEST_F(Title, AHostThatNeverFinishesHoldsPlayBackOnlyForTheTimeThatATryMayTake)
{
    http.stalled = {"part1.zip"};
    launchToTitle();
    EXPECT_EQ(http.lastLimits.time, settings.packTransfer.time);
    // One second short of the limit play is still held back; the next second reaches the limit.
    wait(settings.packTransfer.time - 1s);
    EXPECT_FALSE(findImage("PlayBtn.png"));
    wait(1s);
    EXPECT_TRUE(findImage("PlayBtn.png"));
    EXPECT_FALSE(findText("Loading..."));

    tap(scene<title::TitleScene>()->buttons.named("play")->centre());
    wait(1s);
    EXPECT_TRUE(scene<map::MapScene>());
}

TEST_F(Title, ARecordedPackIsFetchedAgainOnlyWhenItsFilesAreGone)
{
    launchToTitle();
    relaunch();
    EXPECT_THAT(packsRequested(), IsEmpty());

    // This file belongs to the second pack, so the first must not be requested again.
    files.remove("houses/village/17/setka.png");
    relaunch();
    EXPECT_THAT(packsRequested(), ElementsAre("part2.zip"));
    EXPECT_TRUE(files.exists(document("houses/village/17/setka.png")));
}

} // namespace
