/*
 * Plays whole levels through touches, frames and waits, and compares the score, the house, the
 * dragons and the profile with worked-out results. Most tests set the rows or profile entries they
 * need, start a level, draw chains and place the parts these earn. Settings have to be in place
 * before the level is entered, because the scene is built from them. Later tests follow touches
 * that lose their release, down to raw window events, and levels that fail to build and must give
 * their cost back.
 */
#include "host/input.h"
#include "level/win/finales.h"
#include "map/map_scene.h"
#include "support/fire_level.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(Level, TheFirstGoesFromItsTutorialToTheWinRecords)
{
    LevelRig game;
    game.startLevel(1);
    EXPECT_TRUE(game.findImage("finger.png"));
    game.playChain(game.findChain("fire"));
    EXPECT_EQ(game.stats().moves_done, 0) << "only green can be touched";

    // A green chain, so the tutorial accepts it where the fire chain above was ignored, and the
    // lesson is recorded as learnt.
    game.playChain({{3, 2}, {4, 2}, {5, 2}});
    EXPECT_EQ(game.profile().items["3elm_tutor"], 1);
    game.profile().consumes[Booster::robot] = 2;
    // The bound of 60 steps ends the loop even if the level is never decided; the assertion after
    // it then reports the failure.
    for (int step = 0; step < 60 && !game.level().state.decided(); ++step)
        game.playStep();
    ASSERT_TRUE(game.level().state._win());
    EXPECT_FALSE(game.findImage("finger.png"));
    // Right after the win there is no button to press yet; it comes with the window awaited below.
    EXPECT_FALSE(game.tapButton("next"));

    ASSERT_TRUE(game.waitUntil([&] { return game.findText("next"); }));
    ItemCounters& items = game.profile().items;
    EXPECT_EQ(items["part_tutor"], 1);
    EXPECT_EQ(items["level_v1_win"], 1);
    EXPECT_EQ(items["level_v1_stars"], level::starsFor(game.level().setup, game.stats().scores));
    EXPECT_EQ(game.profile().consumes[Booster::robot], 0);
    EXPECT_EQ(game.shell().temp_obj.unlocked_house, HouseId{});

    // Two taps 150 ms apart both fall into the change of scene. The reference to the first map
    // must still be alive a second later, which shows that the second tap did not replace it.
    game.tapButton("next");
    game.wait(150ms);
    game.tapButton("next");
    ASSERT_TRUE(game.waitUntil([&] { return game.scene<map::MapScene>(); }));
    const Ref<map::MapScene> firstMap = game.scene<map::MapScene>();
    game.wait(1s);
    EXPECT_TRUE(firstMap) << "the second tap built another map";
}

TEST(Level, TheSecondTeachesTheDragonsWeakness)
{
    LevelRig game;
    game.startLevel(2);
    game.wait(1s);
    game.tap(Ref(game.level().dragons.living())->position());
    game.wait(500ms);
    EXPECT_TRUE(game.findText("red dragon"));
    EXPECT_FALSE(game.level().board.game.getItem(4, 5)->visible);

    // The chain runs round cell (4, 5) without touching it. That piece was hidden while the lesson
    // was open, so its being visible afterwards shows that the mask has gone.
    game.dragChain({{4, 3}, {4, 4}, {5, 5}, {5, 6}, {4, 6}, {3, 6}, {3, 5}});
    EXPECT_EQ(game.stats().moves_done, 1);
    EXPECT_TRUE(game.level().board.game.getItem(4, 5)->visible);
    EXPECT_FALSE(game.level().hint.open());
    EXPECT_EQ(game.profile().items["drake_showed"], 1);
}

TEST(Level, ATutorialMasksNothingWithoutAChainOfItsElement)
{
    FireLevel game;
    // With no lesson learnt, the tutorial starts as it would for a new player, but this board
    // offers no chain for it to point at. The move must then count as usual.
    game.profile().items.clear();
    game.startLevel(1);
    game.playChain(topThree);
    EXPECT_EQ(game.stats().moves_done, 1);
}

TEST(Level, AStarNeedsAScoreAboveItsThreshold)
{
    // Three chains of 300 and ten leftover moves of 10 make 1000.
    for (const auto& [one, two, three, stars] : {std::tuple{"1000", "1500", "2000", 0},
                                                 {"999", "1000", "2000", 1},
                                                 {"300", "999", "1053", 2},
                                                 {"300", "600", "1052", 3}}) {
        // Thirteen moves less the three chains leave the ten that pay 10 each. A first threshold
        // of exactly 1000 gives no star, while 999 gives one. The third star is more lenient: with
        // the same 1000 points, a threshold of 1052 is passed and 1053 is not.
        FireLevel game({{"max_moves", "13"}, {"1star", one}, {"2star", two}, {"3star", three}});
        game.startLevel(1);
        for (int part = 0; part < 3; ++part)
            game.earnAndPlace();
        game.wait(10s);
        EXPECT_EQ(game.stats().scores, 1000);
        EXPECT_EQ(game.profile().items["level_v1_stars"], stars);
        // Counts the stars that are really lit on the screen, so the window is checked as well as
        // the stored number.
        const auto lit = [](Image* image) { return image->file().ends_with("star_on.png") && image->showing(); };
        EXPECT_EQ(std::ranges::count_if(game.level().descendants<Image>(), lit), stars);
    }
}

TEST(Level, AHouseFinishedWith500PointsIsLost)
{
    FireLevel game;
    game.shell().data_obj.set("points_for_element", "50");
    game.startLevel(1);
    game.earnAndPlace();
    game.earnAndPlace();
    // At 50 points a piece the two earlier chains gave 150 each, and these four pieces add 200,
    // which makes 500. The house is complete, yet the level is lost, and the total shows that
    // leftover moves paid nothing.
    game.playChain({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    game.placePart();
    game.wait(1s);
    EXPECT_EQ(game.stats().scores, 500);
    EXPECT_TRUE(game.findText("level failed"));
}

TEST(Level, APartSnapsOnlyNearItsSlotAndHoldsTheBoardUntilThen)
{
    FireLevel game;
    game.startLevel(1);
    game.playChain(topThree);
    // The snapping distance grows with the graphics scale. One pixel beyond it the part flies back
    // to the board's centre, one pixel within it the part is placed.
    const double reach = 26 * game.shell().scaleGraphics;
    game.placePart({reach + 1, 0});
    game.wait(1s);
    EXPECT_EQ(game.level().house.part()->position(), game.level().board.centre());
    // While the part is unplaced the board stays held, so this chain is ignored and the count
    // remains at the one move made before.
    game.dragChain({{1, 1}, {1, 2}, {1, 3}});
    EXPECT_EQ(game.stats().moves_done, 1);

    game.placePart({reach - 1, 0});
    EXPECT_EQ(game.level().house.placedCount(), 1);
    EXPECT_TRUE(game.level().awaitsChain());
}

TEST(Level, APartDraggedToWhereItsTutorialPointsSnaps)
{
    FireLevel game;
    game.profile().items.erase("part_tutor");
    game.startLevel(1);
    game.playChain(topThree);
    const Group& finger = *Ref(game.findImage("finger.png"))->parent();
    Vec highest = finger.position();
    // The finger is moving, so its path is sampled every 2 ms for three seconds. The smallest y is
    // the highest point, because y grows downwards, and that is where the tutorial shows the part
    // being dropped.
    for (Millis watched{}; watched < 3s; watched += 2ms) {
        game.wait(2ms);
        highest = std::ranges::min(highest, finger.position(), {}, &Vec::y);
    }
    game.drag({game.level().house.part()->position(), highest});
    EXPECT_EQ(game.level().house.placedCount(), 1);
}

TEST(Level, AChainBreaksThawsAndLeavesASuperPiece)
{
    FireLevel game({{"fire_elm_val", "50_3_3"}}, {"", "", "", "", "ffffffs", "=B4sffs"});
    game.startLevel(1);
    // Eight pieces break: six along row 5 and two in row 6. The chain ends at (5, 6), which is
    // where the super piece has to appear.
    game.dragChain({{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {6, 6}, {5, 6}});
    EXPECT_TRUE(game.findText("Cool!"));
    game.settle();
    EXPECT_EQ(game.typeAt({1, 6}), "fire");
    EXPECT_EQ(game.typeAt({2, 6}), "brick");
    EXPECT_EQ(game.typeAt({3, 6}), "sun");
    EXPECT_TRUE(game.level().board.game.getItem(5, 6)->props().isSuper);
    game.wait(4s);
    // The first task wanted 50 pieces, and the eight broken ones leave 42.
    EXPECT_TRUE(game.findText("42"));
    // Once everything has come to rest, no piece may be left hidden, half faded or turned by an
    // animation.
    for (const auto& piece : game.level().board.game.getAllItems())
        EXPECT_TRUE(piece->visible && piece->alpha == 1 && piece->rotation == 0);
}

TEST(Level, ABornPartsExplosionStandsHalfItsPictureBelowAndRightOfIt)
{
    FireLevel game;
    game.startLevel(1);
    game.dragChain(topThree);
    ASSERT_TRUE(game.waitUntil([&] { return game.level().house.part() && game.level().house.part()->emi; }));
    const level::HousePart& part = *game.level().house.part();
    const Vec half = Vec{part.body.width() * part.xScale, part.body.height() * part.yScale} / 2;
    // Guards the comparison below: with a picture of no size the offset would be zero and the test
    // would prove little.
    EXPECT_GT(half.x, 1);
    EXPECT_EQ(part.emi->position(), part.position() + half);
}

TEST(Level, ADragonBurnsAPartAgainAndAgainAndDies)
{
    FireLevel game(withDragon("red"));
    // The dragon lasts six chains of 300: one before the loop, four inside it and the one after
    // it, which brings it to 1800 and kills it.
    game.shell().data_obj.set("dragon_lvl_1_hp", "1800");
    game.startLevel(1);
    game.waitForDragon();
    game.earnAndPlace();
    // The fourth fire takes a part that was itself earned again.
    for (int burns = 1; burns <= 4; ++burns) {
        game.playChain(topThree);
        ASSERT_TRUE(game.waitUntil([&] { return game.audio.count("dragons_fire") == burns; }));
        // Each pass starts with one part placed, loses it to the fire and ends with one placed
        // again. The two parts earned after the loop therefore bring the house to three.
        EXPECT_EQ(game.level().house.placedCount(), 0);
        game.placePart();
        game.settle();
    }
    game.earnAndPlace();
    EXPECT_FALSE(game.level().dragons.living());
    EXPECT_FALSE(game.level().state.decided());
    game.earnAndPlace();
    EXPECT_TRUE(game.level().state._win());
    EXPECT_EQ(game.level().house.placedCount(), 3);
}

TEST(Level, ADragonIsUnhurtWhileFreshAndThenHurtMostByItsWeakness)
{
    FireLevel game(withDragon("ice", {{"fire_elm_val", "50_3_3"}}));
    // The level is entered without waiting for the dragon, so the first chain meets it while it is
    // still fresh and scores nothing.
    game.enterLevel(1);
    game.settle();
    game.playChain(topThree);
    EXPECT_EQ(game.stats().scores, 0);
    game.waitForDragon();
    // The chain is drawn but not released, so the damage can be read as a forecast. Three pieces
    // of 100 count threefold against this dragon, hence 900, and the release then takes its 3000
    // down to 2100.
    game.drawChain(topThree);
    game.frames(1);
    EXPECT_EQ(game.dragon().potential_damage, 900);
    game.lift(game.cellToScreen(topThree.back()));
    EXPECT_EQ(game.dragon()._hp, 2100);
    EXPECT_EQ(game.stats().scores, 900);
}

TEST(Level, AHitDragonShowsItsKindsPainAct)
{
    FireLevel game(withDragon("ice", {{"fire_elm_val", "50_3_3"}}));
    // Changed in the loaded art before the level is entered, so the name found below can only come
    // from the setting for this kind of dragon.
    game.app->game_art.sets.at(DragonKind::ice).painAct = "Atack";
    game.enterLevel(1);
    game.settle();
    game.waitForDragon();
    game.dragChain(topThree);
    ASSERT_TRUE(game.waitUntil([&] { return game.audio.count("angry_ice_dragon") == 1; }));
    EXPECT_EQ(game.dragon().children<stage::Sprite>().front()->sequence().name, "Atack_1");
}

TEST(Level, AWaveThatFallsDueUnderALivingDragonNeverComes)
{
    // Waves are due on turns 0, 1 and 3. The large first task keeps parts from being born and
    // disturbing the count of moves.
    FireLevel game(withDragon("red", {{"dragon_on_turn", "0;1_1;1_3;1"}, {"fire_elm_val", "50_3_3"}}));
    game.shell().data_obj.set("dragon_lvl_1_hp", "600");
    game.startLevel(1);
    game.waitForDragon();
    // The first chain leaves the dragon 300 of its 600, so the wave of turn 1 is dropped. The
    // second chain kills it with no wave due, and the third brings the wave of turn 3 and the
    // second alarm.
    for (const int alarms : {1, 1, 2}) {
        game.playChain(topThree);
        game.wait(3s);
        EXPECT_EQ(game.audio.count("dragon_alarm3"), alarms);
    }
}

TEST(Level, ABirthWaitsForABurningPartAndNothingBurnsAfterTheLastTask)
{
    FireLevel game;
    game.startLevel(1);
    game.earnAndPlace();
    game.earnAndPlace();
    level::House& house = game.level().house;
    // Kept by reference, because the test later expects this very object to be born again rather
    // than a new part.
    level::HousePart& victim = *house.getNearestItemToBurn({});
    game.dragChain(topThree);
    game.wait(400ms);
    house.burnPart(victim);
    game.settle();
    game.placePart();

    game.dragChain(topThree);
    game.wait(1100ms);
    // The chain has been played, but the part it should bring is still burning, so the house
    // offers none yet. Once all has settled, the part offered is the burnt one itself.
    ASSERT_TRUE(victim.burning());
    EXPECT_FALSE(house.part());
    game.settle();
    EXPECT_EQ(house.part(), &victim);
    // With the last task done, a burn must have no effect. Two parts were placed, the burn left
    // one, the third part made it two, and the reborn one completes the three expected below.
    house.burnPart(*house.getNearestItemToBurn({}));
    game.placePart();
    game.frames(1);
    EXPECT_TRUE(game.level().state._win());
    EXPECT_EQ(house.placedCount(), 3);
}

TEST(Level, TheElvesFairiesWakeAnywhereOverTheHouse)
{
    std::vector<Vec> firsts;
    for (const std::uint64_t seed : {1, 2}) {
        LevelRig game({720, 1280}, seed);
        game.startLevel(HouseId{Location::elves, 10}.levelNumber());
        level::LevelScene& level = game.level();
        const Group& fxLayer = level.layers.fxLayer;
        // The layer may already hold other nodes, so the finale's own are counted from here. It
        // adds ten, and every second one is measured as a fairy.
        const std::size_t first = fxLayer.numChildren();
        level::Finale(level).play();
        ASSERT_EQ(fxLayer.numChildren(), first + 10);
        for (std::size_t fairy = first; fairy < first + 10; fairy += 2) {
            // Dividing by the house's scale turns the distance into the house's own units, so the
            // limits of 200 and 350 hold for any screen size.
            const Vec offset = (fxLayer.child(fairy).position() - level.house.centre()) / level.house.scale;
            EXPECT_LE(std::abs(offset.x), 200);
            EXPECT_LE(std::abs(offset.y), 350);
        }
        firsts.push_back(fxLayer.child(first).position());
    }
    // Different seeds must give different places; a fixed place would pass the limits above as
    // well.
    EXPECT_NE(firsts[0], firsts[1]);
}

TEST(Level, ATouchThatSlidesOffAButtonLeavesTheBoardAlive)
{
    FireLevel game;
    game.startLevel(1);
    // The touch starts on the button and ends on the board. It must neither pause the game nor
    // draw a chain, and the next chain must still work.
    game.drag({game.level().buttons.named("pause")->centre(), game.cellToScreen({1, 1}), game.cellToScreen({4, 1})});
    EXPECT_FALSE(game.level().state._pause);
    EXPECT_EQ(game.stats().moves_done, 0);
    game.dragChain(topThree);
    EXPECT_EQ(game.stats().moves_done, 1);
}

TEST(Level, ATouchThatBeginsAgainUnreleasedIsCancelled)
{
    FireLevel game(withDragon("red"));
    game.startLevel(1);
    const Vec elsewhere = game.cellToScreen({6, 6});
    // Presses again while the earlier touch has not been released, and then lifts the second one.
    // The wait lets whatever either touch set off come to its end.
    const auto pressAgain = [&](Vec at) {
        game.press(at);
        game.lift(at);
        game.wait(1s);
    };

    // A button acts neither where the touch was last seen on it, nor where it was last seen once it slid off.
    const Vec bag = game.level().buttons.named("bag")->centre();
    game.press(bag);
    pressAgain(bag);
    // The bag toggles the bar, so if both touches had acted the bar would be closed again here.
    EXPECT_TRUE(game.level().boosters.barShown()) << "the bag acted on the second touch alone";
    game.press(bag);
    game.slide(elsewhere);
    pressAgain(elsewhere);
    EXPECT_TRUE(game.level().boosters.barShown());
    game.tap(bag);
    EXPECT_FALSE(game.level().boosters.barShown());

    game.playChain(topThree);
    level::HousePart& part = *Ref(game.level().house.part());
    game.press(part.position());
    game.slide(part.position() + Vec{0, 40});
    pressAgain(elsewhere);
    EXPECT_FALSE(part._draging);
    // A cancelled drag sends the part back to the board's centre instead of dropping it where the
    // finger was, and it can still be placed afterwards.
    EXPECT_EQ(part.position(), game.level().board.centre());
    game.placePart();
    EXPECT_EQ(game.level().house.placedCount(), 1);
    game.settle();

    game.drawChain(topThree);
    pressAgain(elsewhere);
    // A cancelled chain is not thrown away: it is played up to the last cell it reached, so the
    // second move counts.
    EXPECT_EQ(game.stats().moves_done, 2);

    game.waitForDragon();
    game.press(game.dragon().position());
    pressAgain(game.dragon().position());
    EXPECT_TRUE(game.level().hint.open());

    game.press(game.level().buttons.named("pause")->centre());
    pressAgain(elsewhere);
    EXPECT_FALSE(game.level().state._pause) << "a cancelled touch presses nothing";
}

// A finger is held on a button, and the window never sees it lifted: nothing is pressed. Each button is also seen to
// act on a release, so that the place is known to be right.
TEST(Level, ALostReleasePressesNoButton)
{
    // Goes to the map if the game is not there yet, so the helpers can be called again on the same
    // game, both to reach a button and to check its effect.
    const auto toMap = [](FireLevel& game) -> map::MapScene& {
        if (!game.scene<map::MapScene>()) {
            game.shell().director.changeScene(SceneName::screenMap);
            game.wait(1s);
        }
        return *game.scene<map::MapScene>();
    };
    const auto firstHouse = [&](FireLevel& game) {
        map::World& world = toMap(game).world;
        // The house's place is in the world's own coordinates and must be converted to the
        // content's before it can be touched. The added 30 aims a little below that place.
        return world.localToContent(world.house(HouseId::ofLevel(1)).place + Vec{0, 30});
    };
    const auto inLevel = [](FireLevel& game, std::string_view button) {
        if (!game.scene<level::LevelScene>())
            game.startLevel(1);
        return game.level().buttons.named(button)->centre();
    };
    struct Case {
        const char* button;
        /// Shows the button, and gives its place.
        std::function<Vec(FireLevel&)> reach;
        // Tells whether the button has had its effect. It must be false once the place has been
        // reached, and is read again after the touch has ended.
        std::function<bool(FireLevel&)> acted;
    };
    const Case cases[] = {
        {"pause", [&](FireLevel& game) { return inLevel(game, "pause"); },
         [](FireLevel& game) { return game.level().state._pause; }},
        {"bag", [&](FireLevel& game) { return inLevel(game, "bag"); },
         [](FireLevel& game) { return game.level().boosters.barShown(); }},
        {"the pause window's Play",
         [&](FireLevel& game) {
             game.tap(inLevel(game, "pause"));
             game.wait(1s);
             return game.level().buttons.named("resume")->centre();
         },
         [](FireLevel& game) { return !game.level().state._pause; }},
        {"the win window's next",
         [](FireLevel& game) {
             game.startLevel(1);
             for (int part = 0; part < 3; ++part)
                 game.earnAndPlace();
             EXPECT_TRUE(game.waitUntil([&] { return game.findText("next") && game.level().state._pause; }));
             game.wait(1s);
             return game.level().buttons.named("next")->centre();
         },
         [](FireLevel& game) { return game.shell().director.leaving() || !game.scene<level::LevelScene>(); }},
        {"the map's hammer", firstHouse, [&](FireLevel& game) { return toMap(game).window() != nullptr; }},
        {"the level window's PLAY",
         [&](FireLevel& game) {
             game.tap(firstHouse(game));
             game.wait(1s);
             return toMap(game).window()->buttons.named("play")->centre();
         },
         [](FireLevel& game) { return game.profile().elix < game.profile().elix_max; }},
    };
    // Each button is tried in two fresh games that differ just in how the touch ends. The expected
    // effect equals the released flag, so the lifted run shows that the cancelled one really held
    // the button.
    for (const Case& each : cases)
        for (const bool released : {false, true}) {
            SCOPED_TRACE(each.button);
            FireLevel game;
            const Vec place = each.reach(game);
            ASSERT_FALSE(each.acted(game));
            game.press(place);
            game.frames(3);
            released ? game.lift(place) : game.cancel(place);
            game.wait(1s);
            EXPECT_EQ(each.acted(game), released);
        }
}

// The window's events tell of no release when the button goes up off a hidden or unfocused window, and then of no
// press until they have told of a release: only the mouse itself shows it down again.
TEST(Level, AfterALostReleaseTheNextPressDrawsAChainOrLiftsAPart)
{
    FireLevel game;
    game.startLevel(1);
    host::MouseNow now;
    // The input asks this function for the mouse's present state, so changing the variable lets
    // the test contradict the events it sends.
    host::Input input(game.stage, [&] { return now; });
    const Vec window = game.stage.size();
    const auto send = [&](Uint32 type, Vec at) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        input.handle(type == SDL_MOUSEMOTION
                         ? SDL_Event{.motion = {.type = type, .x = x, .y = y}}
                         : SDL_Event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}},
                     window);
    };
    const auto frame = [&](bool leftDown) {
        now = {leftDown, true};
        input.checkMouse(window);
        game.frames(1);
    };
    // A press that no event reports: the pointer moves there, and just the polled state shows the
    // button down.
    const auto untoldPressAt = [&](Vec at) {
        send(SDL_MOUSEMOTION, at);
        frame(true);
    };
    // The button is polled as up for two frames, with no release event sent. The wait then gives
    // the cancelled touch time to finish its work.
    const auto loseRelease = [&] {
        frame(false);
        frame(false);
        game.wait(1s);
        game.settle();
    };

    // The window is hidden while a chain is drawn, and the button goes up meanwhile.
    send(SDL_MOUSEBUTTONDOWN, game.cellToScreen(topThree.front()));
    for (const match3::Cell cell : topThree)
        send(SDL_MOUSEMOTION, game.cellToScreen(cell));
    for (const SDL_WindowEventID hiding : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED})
        input.handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(hiding)}}, window);
    // The button goes up while the window is hidden, so this polled state is the one sign of it.
    frame(false);
    input.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}, window);
    loseRelease();
    EXPECT_EQ(game.stats().moves_done, 1) << "the chain ends where it was last seen";

    const level::HousePart& part = *Ref(game.level().house.part());
    untoldPressAt(part.position());
    // The place for the finger is asked from the house, since it is not simply the slot's own
    // position. The release here is a normal event and must place the part.
    const Vec slot = game.level().house.fingerFor(part.slot);
    send(SDL_MOUSEMOTION, slot);
    send(SDL_MOUSEBUTTONUP, slot);
    EXPECT_EQ(game.level().house.placedCount(), 1);
    game.frames(1);
    game.settle();

    // Another window takes the release of a press on the house.
    send(SDL_MOUSEBUTTONDOWN, game.level().house.centre());
    loseRelease();
    // This press is again known just from polling. The chain must start at its first cell and
    // count as the second move.
    untoldPressAt(game.cellToScreen(topThree.front()));
    for (const match3::Cell cell : topThree)
        send(SDL_MOUSEMOTION, game.cellToScreen(cell));
    send(SDL_MOUSEBUTTONUP, game.cellToScreen(topThree.back()));
    game.settle();
    EXPECT_EQ(game.stats().moves_done, 2);
}

TEST(Level, TheLastTaskMayEndBehindThePauseWindow)
{
    FireLevel game;
    game.startLevel(1);
    game.earnAndPlace();
    game.earnAndPlace();
    game.dragChain(topThree);
    game.tapButton("pause");
    game.wait(3s);
    // The chain was released before the pause, and its last task is completed while the window is
    // open. The win must still wait until the part has been placed.
    ASSERT_TRUE(game.level().state.tasksDone);
    game.tapButton("resume");
    game.wait(1s);
    game.placePart();
    game.frames(1);
    EXPECT_TRUE(game.level().state._win());
}

TEST(Level, OneThatCannotBeBuiltIsRefunded)
{
    // Each entry pairs the faulty rows with a piece of the message they must cause. In the wave
    // "3;99", for instance, 3 is the turn and 99 the dragon's level, for which no hp is set.
    const std::pair<Rows, std::string> faults[] = {
        {{{"max_moves", ""}}, "max_moves is missing"},
        {{{"3star", "0"}}, "3star is 0"},
        {{{"fire_elm_val", "3_3"}}, "fire_elm_val"},
        {{{"wood_cells", "8;1"}}, "8;1"},
        {withDragon("red", {{"dragon_on_turn", "3"}}), "dragon_on_turn"},
        {withDragon("red", {{"dragon_on_turn", "3;99"}}), "dragon_lvl_99_hp"},
        {{{"fire_element%", "90"}}, "probabilities"},
        {{}, "part03.png"},
    };
    for (const auto& [rows, complaint] : faults) {
        SCOPED_TRACE(complaint);
        FireLevel game(rows);
        // This picture is missing in every case. The faults in the rows must still be the ones
        // reported, and the entry without rows shows the message for the picture itself.
        game.files.replaced["image/houses/village/1/parts/part03.png"] = std::nullopt;
        game.profile().elix = 0;
        game.enterLevel(1);
        game.wait(1s);
        // A line counts when it holds both the general phrase and this fault's own. Exactly one
        // such line and one alert mean that the failure is reported once.
        EXPECT_EQ(std::ranges::count_if(game.console.lines,
                                        [&complaint](const std::string& line) {
                                            return line.find("cannot be started") != line.npos &&
                                                   line.find(complaint) != line.npos;
                                        }),
                  1);
        EXPECT_EQ(game.dialogs.alerts.size(), 1u);
        // The balance was 0 before the level was entered, so a refund given twice or left out
        // would show here.
        EXPECT_EQ(game.profile().elix, game.shell().levelCost());
        EXPECT_TRUE(game.scene<map::MapScene>());
    }
}

TEST(Level, OneRefundedKeepsNoBoosterGift)
{
    LevelRig game;
    game.skipTutorials();
    // Without this picture the level cannot be built, so it ends on the map with its cost
    // refunded.
    game.files.replaced["image/houses/village/3/parts/part02.png"] = std::nullopt;
    game.enterLevel(3);
    game.wait(1s);
    ASSERT_TRUE(game.scene<map::MapScene>());
    // Both traces of a gift are checked: the stock of magnets and the mark that one is to be used
    // at the start.
    EXPECT_EQ(game.profile().consumes[Booster::magnet], 0);
    EXPECT_FALSE(game.profile().start_consumes[Booster::magnet]);
}

} // namespace
} // namespace support
