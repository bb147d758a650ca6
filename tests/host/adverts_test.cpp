/*
 * Runs the house video and banner adverts on a headless stage, judging them by the events they
 * report and by whether a tap still reaches the game. The fixture puts a listener on the stage
 * root for one tap at a time, so a test can ask this both while an advert is up and after it has
 * gone.
 */
#include "headless/host.h"
#include "host/house_adverts.h"

#include <gmock/gmock.h>

namespace {

using namespace stage;
using testing::ElementsAre;
using enum AdEvent::Phase;

struct HouseAdverts : testing::Test {
    headless::Host host;
    int touches = 0;

    bool gameFeelsATapAt(Vec at)
    {
        const Handle listener = host.stage.root().onStageTouch([this](const Touch&) { return ++touches, true; });
        touches = 0;
        host.tap(at);
        listener.cancel();
        return touches > 0;
    }
};

TEST_F(HouseAdverts, VideoCoversTheGamePaysOnceAndIsRestocked)
{
    host::HouseVideos videos(host.stage);
    std::vector<AdEvent::Phase> events;
    videos.init("", [&](const AdEvent& event) { events.push_back(event.phase); });
    videos.load("");
    EXPECT_THAT(events, ElementsAre());
    host.wait(1s);
    videos.show("");
    // Asking again while the video is up must add nothing: the list below holds one `shown` and
    // one `completed`.
    videos.show("");
    host.wait(2s);
    EXPECT_FALSE(gameFeelsATapAt({1, 1}));
    host.wait(2s);
    EXPECT_TRUE(gameFeelsATapAt({1, 1}));
    EXPECT_THAT(events, ElementsAre(init, loaded, shown, completed, loaded));
}

TEST_F(HouseAdverts, BannerIsOneSlimStripAtTheEdgeThatLetsTouchesThrough)
{
    host::HouseBanners banners(host.stage);
    banners.show({0, 0});
    banners.show({0, 100'000});
    const Box strip = host.stage.overlay().contentBounds();
    EXPECT_DOUBLE_EQ(strip.bottom, 1280);
    EXPECT_LT(strip.height(), 55);
    EXPECT_TRUE(gameFeelsATapAt(strip.centre()));
    banners.hide();
    EXPECT_EQ(host.stage.overlay().numChildren(), 0u);
}

} // namespace
