/*
 * Runs rewarded videos from two networks and banners from a third, each behind its own option.
 * `init` registers the listeners, and their events keep `rv_loaded` and `v_loaded` up to date.
 * `offerVideo` picks a network by those flags, and the show method then marks the reward's slot as
 * waiting. Payment comes through the listeners: a `shown` event raises `get` on the waiting slot
 * and runs its callback.
 */
#include "shell/adverts.h"

#include "shell/shell.h"

#include <fmt/core.h>

#include <utility>

namespace shell {

void Adverts::init()
{
    if (shell_.options_adrally)
        adrally_init();
    if (shell_.options_vungle)
        vungle_init();
    if (shell_.options_admob)
        admob_init();
}

void Adverts::adrally_init()
{
    shell_.platform.videos.init(shell_.settings.adrally_app_key,
                                shell_.mainGroup.guarded([this](const AdEvent& event) { adListener(event); }));
}

void Adverts::vungle_init()
{
    shell_.platform.secondVideos.init(
        shell_.settings.vungle_app_id,
        shell_.mainGroup.guarded([this](const AdEvent& event) { vungleListener(event); }));
}

void Adverts::admob_init()
{
    shell_.platform.banners.init(shell_.settings.bannerAppID, shell_.mainGroup.guarded([this](const std::string& text) {
        shell_.print("Message from the ads library: " + printable(text));
    }));
}

bool Adverts::offerVideo(Reward reward, Action callback)
{
    if (!videoReady()) {
        shell_.platform.dialogs.alert("No video :(", "Check your internet connection or try later", {"OK"});
        return false;
    }
    // The second network takes precedence: with both flags raised, `vungle_show` gets the request.
    v_loaded ? vungle_show(reward, std::move(callback)) : adrv_show(reward, std::move(callback));
    return true;
}

void Adverts::adrv_show(Reward reward, Action callback)
{
    if (!shell_.options_adrally)
        return;
    shell_.platform.videos.show(shell_.settings.adZone);
    await(reward, std::move(callback));
}

void Adverts::vungle_show(Reward reward, Action callback)
{
    if (!shell_.options_vungle)
        return;
    shell_.platform.secondVideos.show({});
    await(reward, std::move(callback));
}

void Adverts::adrally_check()
{
    // A video that is already loaded needs no check, so this does nothing until `rv_loaded` is
    // lowered again.
    if (!rv_loaded && shell_.options_adrally)
        shell_.platform.videos.check(shell_.settings.adZone);
}

void Adverts::admob_show(BannerPlace place)
{
    if (shell_.options_admob && !shell_.login_obj.no_ads)
        shell_.platform.banners.show({0, place == BannerPlace::bottom ? 100'000.0 : 0});
}

void Adverts::admob_hide()
{
    // `no_ads` is not consulted here, so a banner already on screen can still be hidden after the
    // player has had the adverts removed.
    if (shell_.options_admob)
        shell_.platform.banners.hide();
}

void Adverts::adListener(const AdEvent& event)
{
    // Indexed by the numeric value of the phase, so the names must keep the order of
    // `AdEvent::Phase`.
    constexpr const char* phaseNames[] = {"init", "loaded", "shown", "completed", "error"};
    shell_.print(fmt::format("ad_works_______\t{}", phaseNames[static_cast<int>(event.phase)]));
    switch (event.phase) {
    case AdEvent::Phase::error: shell_.print("AdRally error: " + printable(event.response)); break;
    case AdEvent::Phase::init: shell_.platform.videos.load(shell_.settings.adZone); break;
    case AdEvent::Phase::loaded: rv_loaded = true; break;
    case AdEvent::Phase::shown:
        payWaitingSlot();
        rv_loaded = false;
        break;
    case AdEvent::Phase::completed:
        shell_.print("ad_finished__________");
        shell_.show_msg("ad_finished__________");
        if (const RewardSlot* waiting = waitingSlot())
            shell_.show_msg(fmt::format("Got {}", waiting->num));
        rv_loaded = false;
        break;
    }
}

void Adverts::vungleListener(const AdEvent& event)
{
    // Each event rewrites the flag, so it stays raised only while `loaded` is the latest phase.
    v_loaded = event.phase == AdEvent::Phase::loaded;
    if (event.phase == AdEvent::Phase::init)
        shell_.platform.secondVideos.load({});
    else if (event.phase == AdEvent::Phase::shown)
        payWaitingSlot();
    else if (RewardSlot* waiting = waitingSlot(); waiting && event.phase == AdEvent::Phase::completed)
        waiting->cur = false;
}

// There is one callback per reward: a second wait for the same reward replaces the first callback.
void Adverts::await(Reward reward, Action callback)
{
    slot(reward).cur = true;
    slot(reward).callback = std::move(callback);
}

RewardSlot* Adverts::waitingSlot()
{
    // Searches in the order of `Reward`, so with both moves and elixir waiting, the slot for moves
    // is found first.
    const auto found = std::ranges::find(adrallyck, true, &RewardSlot::cur);
    return found == adrallyck.end() ? nullptr : &*found;
}

void Adverts::payWaitingSlot()
{
    RewardSlot* waiting = waitingSlot();
    if (!waiting)
        return;
    // The slot is settled before the callback runs, so the callback already sees `get` raised and
    // may offer another video for the same reward. The exchange moves the callback out first;
    // otherwise a new one stored during the call would replace the one that is running.
    waiting->get = true;
    waiting->cur = false;
    if (const Action callback = std::exchange(waiting->callback, {}))
        callback();
}

} // namespace shell
