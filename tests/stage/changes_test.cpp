#include "headless/host.h"
#include "stage/draw_list.h"

#include <gmock/gmock.h>

namespace {

using namespace stage;

struct Scene {
    headless::Host host{{200, 200}};
    Group& root = host.stage.root();
    Rect& left = root.add<Rect>(20, 20, rgb(255, 0, 0)).at(50, 50);
    Rect& below = root.add<Rect>(20, 20, rgb(0, 255, 0)).at(150, 150);
    Rect& above = root.add<Rect>(20, 20, rgb(0, 0, 255)).at(155, 155);
    Text& label = root.add<Text>("1", 20).at(50, 150);
    DrawList list;

    Scene() { host.stage.draw(list); }

    bool changedAt(Vec point) const
    {
        return list.changedAll ||
               std::ranges::any_of(list.changed, [&](const Box& box) { return box.contains(point); });
    }
};

struct Changes : testing::Test, Scene {};

TEST_F(Changes, FirstFrameAndANewSizeChangeEverything)
{
    DrawList fresh;
    host.stage.draw(fresh);
    EXPECT_TRUE(fresh.changedAll);

    host.stage.draw(list);
    EXPECT_FALSE(list.changedAll);
    EXPECT_THAT(list.changed, testing::IsEmpty());
    list.pixelsPerUnit = 2;
    host.stage.draw(list);
    EXPECT_TRUE(list.changedAll);
}

TEST_F(Changes, EachKindOfChangeMarksWhereItWasAndWhereItIsOnly)
{
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::vector<Vec> changed, unchanged;
    };
    const Case cases[]{
        {"moved", [](Scene& s) { s.left.x = 80; }, {{45, 50}, {85, 50}}, {{150, 150}, {50, 150}, {65, 50}}},
        {"faded", [](Scene& s) { s.below.alpha = 0.5; }, {{145, 145}}, {{50, 50}, {50, 150}}},
        {"hidden", [](Scene& s) { s.left.visible = false; }, {{50, 50}}, {{150, 150}}},
        {"recoloured", [](Scene& s) { s.left.fill = rgb(254, 0, 0); }, {{50, 50}}, {{150, 150}}},
        {"removed", [](Scene& s) { s.below.remove(); }, {{145, 145}}, {{50, 50}, {50, 150}}},
        {"added", [](Scene& s) { s.root.add<Rect>(10, 10).at(100, 20); }, {{100, 20}}, {{50, 50}, {150, 150}}},
        {"rewritten", [](Scene& s) { s.label.setText("2"); }, {{50, 150}}, {{50, 50}, {150, 150}}},
        // Neither rectangle itself changes, but where they overlap the other is now on top.
        {"raised", [](Scene& s) { s.below.toFront(); }, {{152, 152}}, {{50, 50}, {50, 150}}},
        {"tweened",
         [](Scene& s) {
             s.left.tween(100ms).moveTo({50, 90});
         },
         {{50, 50}, {50, 62}},
         {{150, 150}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Scene scene;
        test.change(scene);
        scene.host.wait(50ms);
        scene.host.stage.draw(scene.list);
        EXPECT_FALSE(scene.list.changedAll);
        for (const Vec point : test.changed)
            EXPECT_TRUE(scene.changedAt(point)) << point.x << ", " << point.y;
        for (const Vec point : test.unchanged)
            EXPECT_FALSE(scene.changedAt(point)) << point.x << ", " << point.y;

        scene.host.wait(1s);
        scene.host.stage.draw(scene.list);
        scene.host.stage.draw(scene.list);
        EXPECT_THAT(scene.list.changed, testing::IsEmpty()) << "once it has settled";
    }
}

TEST_F(Changes, AFingerOrAQuickTweenWantsTheDisplaysPace)
{
    host.stage.draw(list);
    EXPECT_FALSE(list.lively);

    left.tween(10s).moveTo({150, 50});
    host.wait(50ms);
    host.stage.draw(list);
    EXPECT_FALSE(list.lively) << "a slow tween";

    above.tween(200ms).moveTo({20, 155});
    host.wait(50ms);
    host.stage.draw(list);
    EXPECT_TRUE(list.lively) << "a quick tween";
    host.wait(1s);
    host.stage.draw(list);
    EXPECT_FALSE(list.lively);

    host.stage.touch({Phase::began, {10, 190}});
    host.stage.draw(list);
    EXPECT_TRUE(list.lively) << "a finger";
    host.stage.touch({Phase::ended, {10, 190}});
    host.stage.draw(list);
    EXPECT_FALSE(list.lively);
}

} // namespace
