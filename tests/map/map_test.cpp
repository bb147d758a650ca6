/*
 * Drives the map scene from the tap on a house to the start of its level, with a fake network,
 * dialogs, files and sound. The `Map` fixture launches to the title, and `reach` prepares a
 * profile with earlier wins before it opens the map at a house. Tests then tap houses and window
 * buttons and watch the scene, the profile and the alerts. The first test needs no scene and
 * checks the rule that decides whether a house is locked, open or won.
 */
#include "map/level_states.h"
#include "map/map_scene.h"
#include "stage/codecs.h"
#include "support/game_rig.h"

#include <gmock/gmock.h>

namespace {

using namespace map;
using testing::HasSubstr;

constexpr HouseId v1{}, v2{Location::village, 2}, v3{Location::village, 3}, v13{Location::village, 13};
constexpr HouseId v20{Location::village, 20}, c1{Location::city, 1};

TEST(LevelStates, FollowTheChainOfWinsAndTheMiniatures)
{
    struct Case {
        std::vector<HouseId> won;
        HouseId house;
        bool hasMiniature;
        LevelState state;
    };
    // A house opens once the one before it is won, and the first city house follows village 20. A
    // missing miniature outweighs everything: even village 20, already won, then counts as locked.
    const Case cases[] = {
        {{}, v1, true, CONST_LEVEL_OPEN},       {{}, v2, true, CONST_LEVEL_LOCKED},
        {{v1}, v1, true, CONST_LEVEL_WON},      {{v1}, v2, true, CONST_LEVEL_OPEN},
        {{v1}, v3, true, CONST_LEVEL_LOCKED},   {{v20}, c1, true, CONST_LEVEL_OPEN},
        {{v20}, c1, false, CONST_LEVEL_LOCKED}, {{v20}, v20, false, CONST_LEVEL_LOCKED},
    };
    for (const Case& c : cases) {
        PlayerProfile profile;
        for (const HouseId house : c.won)
            profile.items[house.winKey()] = 1;
        EXPECT_EQ(levelState(profile, c.house, c.hasMiniature), c.state) << c.house.text() << " " << c.won.size();
    }
}

struct Map : testing::Test, support::GameRig {
    Map()
    {
        // The address is set before the launch, so the game starts with it.
        settings.content_url = "https://packs.example.org/";
        launchToTitle();
    }

    // Dereferences the current scene, so it may be called only while the map is showing. Ask
    // `onMap` first once a level may have started.
    MapScene& map() { return *scene<MapScene>(); }
    bool onMap() { return scene<MapScene>() != nullptr; }
    void enterMap() { shell().director.changeScene(SceneName::screenMap); }

    /// The map, with the house in view and every one before it won with three stars.
    void reach(HouseId house)
    {
        // The loop stops before the house itself, which stays unwon. Reaching village 3 thus gives
        // two wins and 6 stars, and leaves the shell's level at 2.
        for (int level = 1; level < house.levelNumber(); ++level) {
            profile().items[HouseId::ofLevel(level).winKey()] = 1;
            profile().items["stars_summery"] += 3;
            shell().set_lvl(level);
        }
        enterMap();
        // The scroll is relative: the distance between the view's centre and the house brings that
        // house to the middle. The map must be entered first, since `map` needs its scene.
        map().world.scrollBy(map().world.viewCentre() - map().world.house(house).place.y);
    }

    /// Whether the pictures of effects are kept ready to be drawn.
    bool effectsReady()
    {
        // Any one picture from the animation folder is enough to count as ready.
        return std::ranges::any_of(stage.pictures().keptReady(), [](const Texture* picture) {
            return picture->name.starts_with("image/animation/");
        });
    }

    Vec placeOf(HouseId house) { return map().world.localToContent(map().world.house(house).place + Vec{0, 30}); }

    void tapHouse(HouseId house)
    {
        tap(placeOf(house));
        wait(500ms);
    }

    void choose(std::string_view name)
    {
        ASSERT_TRUE(map().window() && map().window()->buttons.named(name)) << name;
        // The button is looked up anew for each tap, because a choice may replace the window with
        // another.
        tap(map().window()->buttons.named(name)->centre());
        wait(1100ms);
    }

    void tapPlayButton()
    {
        ASSERT_TRUE(map().buttons.named("play"));
        tap(map().buttons.named("play")->centre());
        wait(1s);
    }
};

TEST_F(Map, AnOpenHouseStartsItsLevelForElixirAndALockedOneDoesNothing)
{
    enterMap();
    tapHouse(v2);
    EXPECT_FALSE(map().window());
    tapHouse(v1);
    choose("play");
    EXPECT_FALSE(onMap());
    // A level is paid for once, from a full store of elixir.
    EXPECT_EQ(profile().elix, profile().elix_max - shell().levelCost());
    EXPECT_EQ(audio.music(), "game_music");
}

TEST_F(Map, ADragScrollsWithinBoundsInsteadOfTappingAndIsRemembered)
{
    enterMap();
    // The finger starts on an open house, so a drag mistaken for a tap would open its window.
    drag({placeOf(v1), placeOf(v1) + Vec{0, 60}});
    EXPECT_FALSE(map().window());

    // Twelve pulls of 1000 go far past the end of the map, and the world has to stop at exactly 0.
    for (int i = 0; i < 12; ++i)
        drag({{360, 200}, {360, 1200}});
    EXPECT_EQ(map().world.y, 0);
    EXPECT_TRUE(findImage("map/1.jpg"));
    EXPECT_TRUE(map().buttons.active().empty());
    // A new map scene must take up the old position instead of returning to the first house.
    enterMap();
    EXPECT_EQ(map().world.y, 0);
}

TEST_F(Map, AStarLockOpensForStarsOrForGoldAndStaysOpen)
{
    // Replaces the house table with one that asks for 7 stars at village 3 and none before it.
    shell().data_obj.load_houses_str("id\tv1\tv2\tv3\nstars_to_play\t0\t0\t7\n");
    reach(v3);
    // Two earlier houses with three stars each make 6, one short of the lock.
    EXPECT_TRUE(findText("6/7"));
    profile().items["stars_summery"] = 7;
    EXPECT_FALSE(isStarLocked(shell(), v3));

    // Back to 6 stars, so that gold is the only way left to open the lock.
    profile().items["stars_summery"] = 6;
    profile().gold = shell().getCount("level_unlock_for_gold");
    tapHouse(v3);
    choose("unlock");
    EXPECT_FALSE(findText("6/7"));
    // The map is entered again to show that the purchase is kept beyond the scene in which it was
    // made.
    enterMap();
    EXPECT_EQ(starLock(shell(), v3), openedForGold);
}

TEST_F(Map, WindowsHandOverFromLevelToElixirToGold)
{
    enterMap();
    // With neither elixir nor gold, each window has to lead on to the next: play asks for elixir,
    // and elixir asks for gold.
    profile().elix = profile().gold = 0;
    tapHouse(v1);
    choose("play");
    EXPECT_TRUE(findText("More Elixir"));
    choose("elix");
    EXPECT_TRUE(findText("more gold"));
    choose("big_pack");
    choose("exit");
    EXPECT_TRUE(map().inputEnabled());
    // Gold started at 0, so the profile holds exactly the fourth pack.
    EXPECT_EQ(profile().gold, shell().goldPacks[3]);
    EXPECT_TRUE(findText(std::to_string(profile().gold)));
}

TEST_F(Map, AHouseJustWonIsScrolledToAndRebuiltWhileInputWaits)
{
    const HouseId won{Location::village, 10};
    profile().items[won.winKey()] = 1;
    // Must be set before the map opens, which then shows the rebuilding of this house.
    shell().temp_obj.unlocked_house = won;
    enterMap();
    drag({{360, 600}, {360, 900}});
    // The drag came while input was waiting, so no scroll position may have been stored.
    EXPECT_FALSE(shell().temp_obj.map_y);

    EXPECT_TRUE(effectsReady()) << "the puff loads while the map scrolls";

    // The sound marks the moment of the puff. The house has been scrolled close to the middle by
    // then, but its new picture is not there yet.
    ASSERT_TRUE(waitUntil([&] { return audio.count("sun_match") == 1; }));
    EXPECT_NEAR(placeOf(won).y, 640, 50);
    EXPECT_FALSE(findImage("v10.png"));
    ASSERT_TRUE(waitUntil([&] { return map().inputEnabled(); }, 1s));
    EXPECT_TRUE(findImage("v10.png"));
    // Once the rebuilding is over, the effect pictures must be let go.
    EXPECT_FALSE(effectsReady());
}

TEST_F(Map, TheLevelsSheetsAreHeldForTheLevelOnly)
{
    EXPECT_FALSE(effectsReady());
    shell().set_lvl(1);
    shell().load_house_stats(v1);
    shell().director.changeScene(SceneName::screenGame);
    EXPECT_TRUE(effectsReady());
    enterMap();
    EXPECT_FALSE(effectsReady());
}

TEST_F(Map, ALaterLocationTellsItsStoryAndAFailedDownloadCanBeRepeated)
{
    reach(c1);
    http.replies["part3.zip"] = {.status = 404};
    tapHouse(c1);
    choose("play");
    EXPECT_TRUE(findImage("comix/city.png"));
    // The download has failed, but the alert waits until the player leaves the story by "play".
    EXPECT_TRUE(dialogs.alerts.empty());
    tapPlayButton();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_THAT(dialogs.alerts.front().text, HasSubstr("could not be downloaded"));
    // A failed download costs no elixir, and the story and its button are gone, so the house can
    // be tapped again.
    EXPECT_EQ(profile().elix, profile().elix_max);
    EXPECT_FALSE(findImage("comix/city.png"));
    EXPECT_FALSE(map().buttons.named("play"));
    dialogs.answer(0);

    // Without the 404 reply the same steps must lead into the level.
    http.replies.clear();
    tapHouse(c1);
    choose("play");
    EXPECT_TRUE(findImage("comix/city.png"));
    tapPlayButton();
    EXPECT_FALSE(onMap());
    EXPECT_EQ(profile().cur_loc, c1);
}

TEST_F(Map, AHouseDraggedUnderTheStoryDoesNotTakeThePlayButtonsTap)
{
    reach(c1);
    tapHouse(c1);
    choose("play");
    const Vec play = map().buttons.named("play")->centre();
    const HouseId won = HouseId::ofLevel(16);
    // `home` is empty while the house is out of sight. The scroll below brings it into view and
    // fills it, so it has to come before `home->x` is written.
    ASSERT_FALSE(map().world.house(won).home);
    map().world.scrollBy(play.y - placeOf(won).y);
    // The scroll matched the heights; this matches the other axis, so the house lies exactly under
    // the button.
    map().world.house(won).home->x = play.x;
    tapPlayButton();
    EXPECT_FALSE(onMap());
}

TEST_F(Map, LostPicturesAreFetchedAgainWhenThereIsAConnection)
{
    reach(v13);
    // The house was playable until now; only this picture is missing, and without a connection it
    // cannot be fetched.
    files.remove("houses/village/13/aparts.png");
    http.online = false;
    tapHouse(v13);
    choose("play");
    EXPECT_TRUE(findText("No internet connection!"));
    EXPECT_TRUE(dialogs.alerts.empty());
    tapPlayButton();
    EXPECT_TRUE(onMap());
    // No elixir may be spent on a level that did not start.
    EXPECT_EQ(profile().elix, profile().elix_max);
    EXPECT_EQ(dialogs.alerts.size(), 1);
    dialogs.answer(0);

    http.online = true;
    tapHouse(v13);
    choose("play");
    tapPlayButton();
    EXPECT_FALSE(onMap());
}

TEST_F(Map, APackPictureFarLargerThanTheGameMakesForItsPlaceCountsAsDamaged)
{
    const auto paint = [&](const FilePath& picture, Vec size) {
        files.documents[picture.name] = encodePng(Bitmap(static_cast<int>(size.x), static_cast<int>(size.y)));
    };
    Pictures& pictures = stage.pictures();
    // The proper sizes are measured before any picture is replaced, since the limits below are
    // built on them.
    const Vec miniature = pictures.sizeOf(v1.miniature()), parts = pictures.sizeOf(v13.picture("aparts.png"));
    // Twice the proper size is still accepted, and a single pixel more in one direction is not:
    // for 100 by 50, 200 by 100 passes and 201 by 100 fails.
    paint(v13.picture("aparts.png"), parts * 2 + Vec{1, 0});
    EXPECT_FALSE(pictures.available(v13.picture("aparts.png")));
    paint(v13.picture("aparts.png"), parts * 2);
    EXPECT_TRUE(pictures.available(v13.picture("aparts.png")));

    // Such a miniature shows its house as locked.
    paint(c1.miniature(), miniature * 2 + Vec{0, 1});
    reach(c1);
    EXPECT_EQ(levelState(profile(), c1, pictures.available(c1.miniature())), CONST_LEVEL_LOCKED);
    tapHouse(c1);
    EXPECT_FALSE(map().window());

    paint(c1.miniature(), miniature * 2);
    // The map is opened again so that the house is judged by the new miniature.
    reach(c1);
    tapHouse(c1);
    EXPECT_TRUE(map().window());
}

TEST(MapOnATablet, StartsWithTheFirstHouseInSight)
{
    support::GameRig game({960, 1280});
    game.launchToTitle();
    game.shell().director.changeScene(SceneName::screenMap);
    const Image* button = game.findImage("empty_btn.png");
    ASSERT_TRUE(button);
    EXPECT_LT(button->contentBounds().bottom, 1280);
}

} // namespace
