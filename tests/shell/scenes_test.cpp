#include "support/shell_rig.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

struct LoggedScene : Scene {
    LoggedScene(Stage& stage, std::string name, std::vector<std::string>& log) : Scene(stage), name(name), log(log)
    {
        log.push_back("build " + name);
    }
    void removeAllListeners() override { log.push_back("end " + name); }

    std::string name;
    std::vector<std::string>& log;
};

struct Scenes : Test, ShellRig {
    std::vector<std::string> log;

    Scenes()
    {
        using enum SceneName;
        for (const auto& scene : {std::pair{screenMenu, "title"}, {screenMap, "map"}, {screenGame, "level"}})
            shell.director.define(scene.first,
                                  [=, this] { return std::make_unique<LoggedScene>(stage, scene.second, log); });
    }
    /// How much of the scene shows through the covers.
    double light()
    {
        double left = 1;
        for (const Rect* cover : stage.root().children<Rect>())
            left *= 1 - cover->alpha;
        return left;
    }
};

TEST_F(Scenes, TheChangeHappensInTheDark)
{
    shell.adverts.admob_show();
    shell.show_menu();
    EXPECT_EQ(light(), 1);
    wait(299ms);
    EXPECT_THAT(log, IsEmpty());
    wait(1ms);
    EXPECT_EQ(&stage.root().child(0), shell.director.current());
    EXPECT_FALSE(banners.shownAt);
    wait(99ms);
    EXPECT_EQ(light(), 0);
    wait(1ms);
    EXPECT_NEAR(light(), 0.25, 1e-6);
    wait(100ms);
    EXPECT_THAT(stage.root().children<Rect>(), IsEmpty());
}

TEST_F(Scenes, EachEndsOnceBeforeTheNextIsBuiltAndTheSameMusicRunsOn)
{
    for (const auto show : {&Shell::show_menu, &Shell::show_map, &Shell::show_game, &Shell::show_game}) {
        (shell.*show)();
        wait(1s);
    }
    EXPECT_THAT(log, ElementsAre("build title", "end title", "build map", "end map", "build level", "end level",
                                 "build level"));
    EXPECT_THAT(stage.root().children<Scene>(), SizeIs(1));
    EXPECT_THAT(audio.played, ElementsAre("map_music", "game_music"));
    EXPECT_EQ(audio.releases, 4) << "the sounds of a scene that has gone are given back";
}

TEST_F(Scenes, ASecondTapDuringTheFadeChangesNothing)
{
    shell.show_game();
    wait(100ms);
    shell.show_map();
    wait(1s);
    EXPECT_THAT(log, ElementsAre("build level"));
}

} // namespace
