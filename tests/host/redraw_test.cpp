#include "host/camera.h"
#include "map/map_scene.h"
#include "support/level_play.h"
#include "title/title_scene.h"

#include <gmock/gmock.h>

namespace {

using namespace support;

/// A level without a lesson of its own, played with moves to spare and no dragon.
constexpr int plainLevel = 12;

/// Films the game, drawing only what changed into the kept picture, and compares every frame with the same one drawn
/// anew in full. The picture is kept in place, as the shot tool keeps it: that is where the software driver's pixels
/// for a quad have been seen to depend on what else its draw call holds.
struct Filmed : LevelRig {
    Filmed() : LevelRig({720, 1280}) {}

    host::Camera changing, whole;
    int steps = 0;
    /// Of the first frame that differed, if any: the frames after it are not compared.
    std::string difference;

    void film()
    {
        afterStep = [this] {
            ++steps;
            if (!difference.empty())
                return;
            const Bitmap drawn = changing.shoot(stage);
            whole.redrawAll();
            const Bitmap wanted = whole.shoot(stage);
            if (drawn.pixels != wanted.pixels)
                difference = describe(drawn, wanted);
        };
    }

    std::string describe(const Bitmap& drawn, const Bitmap& wanted) const
    {
        int count = 0, left = drawn.width, top = drawn.height, right = 0, bottom = 0;
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x)
                if (!std::equal(drawn.at(x, y), drawn.at(x, y) + 4, wanted.at(x, y))) {
                    ++count;
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
        return fmt::format("frame {}: {} pixels differ, within ({}, {}) to ({}, {})", steps, count, left, top, right,
                           bottom);
    }

    /// Lets the time pass a frame at a time while the finger moves there.
    void slideSlowly(Vec from, Vec to, int steps = 6)
    {
        for (int step = 1; step <= steps; ++step) {
            slide(from + (to - from) * (static_cast<double>(step) / steps));
            frames(1);
        }
    }

    void startOn(const std::vector<std::string>& board)
    {
        Rows rows = boardRows(board);
        rows.merge(Rows{{"max_moves", "60"}, {"dragon_on_turn", "0"}});
        setRows(plainLevel, rows);
        skipTutorials();
        startLevel(plainLevel);
    }

    map::MapScene& openMap()
    {
        launchToTitle();
        tapIn(scene<title::TitleScene>()->buttons, "play");
        EXPECT_TRUE(waitUntil([this] { return scene<map::MapScene>() != nullptr; }));
        wait(1s);
        return *scene<map::MapScene>();
    }

    void tapIn(ui::ButtonList& buttons, std::string_view name)
    {
        ASSERT_TRUE(waitUntil([&] { return buttons.named(name) != nullptr; })) << name;
        tap(buttons.named(name)->centre());
    }
};

// The stories: each moves much of the screen in many small steps.

void chain(Filmed& game)
{
    game.startOn({"cfsgcfs", "wwcfsgc", "fswwgwf", "gcfswcw", "sGggfsw", "cfscgfc"});
    const Chain water{{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 3}, {7, 4}, {7, 5}};
    game.film();
    game.press(game.cellToScreen(water.front()));
    for (std::size_t i = 1; i < water.size(); ++i)
        game.slideSlowly(game.cellToScreen(water[i - 1]), game.cellToScreen(water[i]), 3);
    game.wait(500ms);
    game.lift(game.cellToScreen(water.back()));
    game.wait(2s);
}

void partPlaced(Filmed& game)
{
    game.startOn({});
    ASSERT_TRUE(game.waitUntil([&] { return game.partReady() || (game.playStep(), game.partReady()); }, 5min));
    game.film();
    const level::HousePart& part = *game.level().house.part();
    const Vec from = part.position(), to = game.level().house.fingerFor(part.slot);
    game.press(from);
    game.slideSlowly(from, to, 15);
    game.lift(to);
    game.wait(1500ms);
    EXPECT_EQ(game.level().house.part(), nullptr);
}

void levelWon(Filmed& game)
{
    game.startOn({});
    ASSERT_TRUE(game.waitUntil([&] { return game.playStep(), game.level().state.decided(); }, 1h));
    ASSERT_TRUE(game.level().state._win());
    game.film();
    game.wait(4s);
}

void windowOpenedAndClosed(Filmed& game)
{
    map::MapScene& map = game.openMap();
    game.film();
    const Vec house = map.world.house(HouseId::ofLevel(1)).place + Vec{0, 30};
    game.tap(map.world.localToContent(house));
    game.wait(1s);
    ASSERT_NE(map.window(), nullptr);
    game.tapIn(map.window()->buttons, "exit");
    game.wait(1s);
    EXPECT_EQ(map.window(), nullptr);
}

void mapScrolled(Filmed& game)
{
    const map::World& world = game.openMap().world;
    const double before = world.y;
    game.film();
    const Vec middle = game.stage.centre();
    game.press(middle);
    game.slideSlowly(middle, middle + Vec{0, 400}, 12);
    game.lift(middle + Vec{0, 400});
    game.wait(1s);
    EXPECT_GT(world.y, before + 300);
}

void dragonArrives(Filmed& game)
{
    game.enterLevel(2);
    game.wait(1s);
    game.film();
    game.wait(3s);
}

/// The first level as a new player meets it: only the lesson's hand moves over the board.
void lessonsHand(Filmed& game)
{
    game.enterLevel(1);
    game.wait(3s);
    game.film();
    game.wait(4s);
}

void dragonWaiting(Filmed& game)
{
    game.skipTutorials();
    game.enterLevel(2);
    ASSERT_TRUE(game.waitUntil([&] { return game.level().dragons.living() != nullptr; }, 1min));
    game.wait(3s);
    game.film();
    game.wait(3s);
    EXPECT_NE(game.level().dragons.living(), nullptr);
}

struct Story {
    const char* name;
    void (*play)(Filmed&);

    friend void PrintTo(const Story& story, std::ostream* out) { *out << story.name; }
};

struct DrawingWhatChanged : testing::TestWithParam<Story> {};

TEST_P(DrawingWhatChanged, GivesEveryFrameOfDrawingItAll)
{
    Filmed game;
    GetParam().play(game);
    EXPECT_GT(game.steps, 20);
    EXPECT_EQ(game.difference, "");
}

INSTANTIATE_TEST_SUITE_P(Stories, DrawingWhatChanged,
                         testing::Values(Story{"Chain", chain}, Story{"PartPlaced", partPlaced},
                                         Story{"LevelWon", levelWon}, Story{"Window", windowOpenedAndClosed},
                                         Story{"MapScrolled", mapScrolled}, Story{"DragonArrives", dragonArrives},
                                         Story{"LessonsHand", lessonsHand}, Story{"DragonWaiting", dragonWaiting}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
