/// Rewarded videos and banners. A video pays when the network reports it shown, into the slot that waits for it.
#pragma once

#include "stage/platform.h"
#include "stage/tween.h"

#include <array>

namespace shell {

class Shell;

enum class Reward { moves, elixir, boosters };
enum class BannerPlace { top, bottom };

struct RewardSlot {
    int num = 0;
    /// Raised when a video has paid; lowered by whoever grants the reward.
    bool get = false;
    /// It waits for the video that was started for it.
    bool cur = false;
    stage::Action callback;
};

class Adverts {
public:
    explicit Adverts(Shell& shell) : shell_(shell) {}

    std::array<RewardSlot, 3> adrallyck{{{1}, {2}, {3}}};
    /// A video is ready at the first network, or at the second.
    bool rv_loaded = false, v_loaded = false;

    RewardSlot& slot(Reward reward) { return adrallyck[static_cast<std::size_t>(reward)]; }

    /// Starts the networks that are switched on.
    void init();

    bool videoReady() const { return v_loaded || rv_loaded; }
    /// Shows a video from whichever network has one; without one it tells the player and answers false. The callback
    /// can come after its window has gone.
    bool offerVideo(Reward reward, stage::Action callback);
    void adrv_show(Reward reward, stage::Action callback);
    void vungle_show(Reward reward, stage::Action callback);
    void adrally_check();

    /// Not once the player has had the adverts removed.
    void admob_show(BannerPlace place = BannerPlace::top);
    void admob_hide();

private:
    void adrally_init();
    void vungle_init();
    void admob_init();
    void adListener(const stage::AdEvent& event);
    void vungleListener(const stage::AdEvent& event);
    void await(Reward reward, stage::Action callback);
    RewardSlot* waitingSlot();
    void payWaitingSlot();

    Shell& shell_;
};

} // namespace shell
