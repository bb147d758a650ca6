/*
 * Checks how offered videos pay out and when banners may be seen, using fakes for the networks. In
 * the Videos fixture, offer hands Adverts a callback that notes the reward in paid, and arrive
 * sends a network event and then runs a frame, so paid shows which slot was served and in what
 * order. The plain tests build a rig of their own, two of them with other options.
 */
#include "support/shell_rig.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;
using enum AdEvent::Phase;

struct Videos : Test, ShellRig {
    Adverts& adverts = shell.adverts;
    std::vector<Reward> paid;

    bool offer(Reward reward)
    {
        return adverts.offerVideo(reward, [=, this] { paid.push_back(reward); });
    }
    void arrive(AdEvent::Phase phase)
    {
        videos.send(phase);
        frames(1);
    }
};

TEST_F(Videos, EachShownVideoPaysTheFirstWaitingSlotOnce)
{
    // With this off, payment waits for the events sent below, so both offers are still open when
    // the first one arrives.
    videos.playsAtOnce = false;
    frames(2);
    EXPECT_TRUE(offer(Reward::boosters));
    EXPECT_TRUE(offer(Reward::elixir));
    arrive(error);
    arrive(completed);
    EXPECT_THAT(paid, IsEmpty());

    arrive(shown);
    // Boosters was offered first, yet elixir is paid first: the order is that of the slots, not of
    // the offers.
    EXPECT_THAT(paid, ElementsAre(Reward::elixir));
    EXPECT_TRUE(adverts.slot(Reward::elixir).get);
    EXPECT_FALSE(adverts.slot(Reward::boosters).get);
    arrive(shown);
    arrive(shown);
    // Three shown events met two waiting slots, and the third paid nothing.
    EXPECT_THAT(paid, ElementsAre(Reward::elixir, Reward::boosters));
    EXPECT_FALSE(adverts.videoReady());
}

TEST_F(Videos, WithoutOneThePlayerIsToldUntilACheckFindsOne)
{
    videos.stocked = false;
    frames(2);
    EXPECT_FALSE(offer(Reward::moves));
    EXPECT_EQ(dialogs.alerts.at(0).title, "No video :(");
    // The refusal comes without asking the network for a video.
    EXPECT_EQ(videos.requests, 0);

    videos.stocked = true;
    adverts.adrally_check();
    frames(1);
    EXPECT_TRUE(offer(Reward::moves));
    frames(1);
    // One payment for two offers: the refused one left nothing waiting.
    EXPECT_THAT(paid, ElementsAre(Reward::moves));
}

TEST(Adverts, TheSecondNetworkGoesFirstButNotInTheAlternativeEdition)
{
    for (const bool alternative : {false, true}) {
        ShellRig rig({{.options_vungle = true, .options_alternative = alternative}});
        rig.frames(2);
        rig.shell.adverts.offerVideo(Reward::moves, {});
        rig.frames(1);
        EXPECT_EQ(rig.secondVideos.requests, alternative ? 0 : 1);
        EXPECT_TRUE(rig.shell.adverts.slot(Reward::moves).get);
    }
}

TEST(Adverts, NetworksThatAreSwitchedOffAreLeftAlone)
{
    ShellRig rig({{.options_adrally = false, .options_admob = false}});
    Adverts& adverts = rig.shell.adverts;
    adverts.adrally_check();
    adverts.adrv_show(Reward::moves, {});
    adverts.admob_show();
    rig.frames(3);
    EXPECT_FALSE(adverts.videoReady() || adverts.slot(Reward::moves).cur || rig.banners.shownAt);
}

TEST(Adverts, BannersShowUntilThePlayerHasThemRemoved)
{
    ShellRig rig;
    rig.shell.adverts.admob_show(BannerPlace::bottom);
    EXPECT_GT(rig.banners.shownAt.value().y, rig.shell.H);
    rig.profile.no_ads = true;
    // The banner is already up, so it has to be hidden first; no_ads then keeps the next call from
    // bringing it back.
    rig.shell.adverts.admob_hide();
    rig.shell.adverts.admob_show();
    EXPECT_FALSE(rig.banners.shownAt);
}

} // namespace
