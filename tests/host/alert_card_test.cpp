/*
 * Shows a two-button card over a headless stage: a tap in the corner must choose nothing, a tap on
 * the overlay's last text must choose button 1 and close the card, and the game must feel neither.
 */
#include "headless/host.h"
#include "host/alert_card.h"

#include <gmock/gmock.h>

namespace {

using namespace stage;

TEST(AlertCard, HoldsEveryTouchUntilAButtonIsChosen)
{
    headless::Host host;
    int gameTouches = 0;
    std::vector<int> chosen;
    host.stage.root().onStageTouch([&](const Touch&) { return ++gameTouches, true; });
    host::showAlertCard(host.stage, "Rate", "One\nTwo", {"ok", "no"}, [&](int button) { chosen.push_back(button); });
    host.wait(1s);
    host.tap({5, 5});
    host.tap(host.stage.overlay().descendants<Text>().back()->contentPosition());
    EXPECT_THAT(chosen, testing::ElementsAre(1));
    EXPECT_EQ(gameTouches, 0);
    EXPECT_EQ(host.stage.overlay().numChildren(), 0u);
}

} // namespace
