#include "headless/host.h"

#include <gmock/gmock.h>

namespace {

using namespace stage;

MATCHER_P4(IsBox, left, top, right, bottom, "")
{
    *result_listener << arg.left << ", " << arg.top << ", " << arg.right << ", " << arg.bottom;
    return std::hypot(arg.left - left, arg.top - top) + std::hypot(arg.right - right, arg.bottom - bottom) < 1e-6;
}

struct Layout : testing::Test {
    headless::Host host;
    Group& root = host.stage.root();
};

TEST_F(Layout, GroupIsTheBoxAroundItsChildrenAndCanBePlacedByIt)
{
    Group& group = root.add<Group>().at(300, 300);
    group.add<Rect>(40, 20).anchored(0, 0).at(10, 10);
    group.add<Rect>(40, 20).rotated(90).at(100, 50).hidden();
    group.add<Group>().at(-500, -500);
    EXPECT_THAT(group.contentBounds(), IsBox(310, 310, 410, 370));
    group.anchored(0.5, 0.5).scaled(2);
    EXPECT_THAT(group.contentBounds(), IsBox(200, 240, 400, 360));
    EXPECT_NEAR(group.width(), 100, 1e-6);
    EXPECT_NEAR(group.drawnWidth(), 200, 1e-6);
}

TEST_F(Layout, PointsConvertThroughNestedFrames)
{
    Group& inner = root.add<Group>().at(100, 200).rotated(90).add<Group>().at(10, 0).scaled(-2, 3);
    EXPECT_LT((inner.localToContent({1, 1}) - Vec{97, 208}).length(), 1e-6);
    EXPECT_LT((inner.contentToLocal({97, 208}) - Vec{1, 1}).length(), 1e-6);
}

TEST_F(Layout, TextIsMeasuredByLettersNotBytes)
{
    Text& text = root.add<Text>("ee", 40, Font::system);
    const double two = text.width();
    text.setText("éé");
    EXPECT_NEAR(text.width(), two, 1e-6);
    text.setNumber(12.0);
    EXPECT_EQ(text.text(), "12");
    text.setText("\xe2");
    EXPECT_LT(text.width(), two) << "a letter that is cut short counts as one";
    text.setText("\xff"
                 "ee");
    const double stray = text.width();
    text.setText("\xef\xbf\xbd"
                 "ee");
    EXPECT_NEAR(text.width(), stray, 1e-6) << "a stray byte shows as the replacement character, and takes no letter";
}

} // namespace
