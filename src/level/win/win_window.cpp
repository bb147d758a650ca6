/*
 * Builds the window above the screen and starts what moves in it only after it has landed. The
 * builders run in a fixed order, since the buttons are placed from the ribbon that the frame puts
 * up. They keep raw pointers to the pieces, and the landing step uses these to count, fill the
 * bar, fade in the way on and light the earned stars.
 */
#include "level/win/win_window.h"

#include "level/level_scene.h"
#include "ui/decor.h"

namespace level {

void WinWindow::showWinWindow(Action landed)
{
    win_mc_ = &layers_.windows.add<Group>();
    buildFrame();
    buildScore();
    buildButtons();
    shell_.sound_play("open_window");
    // The caller's action is attached ahead of `land`. Both hold a `this`, so this object has to
    // outlive the drop.
    win_mc_->tween(700ms, Ease::outQuad).yFrom(-H).onDone(std::move(landed)).onDone([this] { land(); });
}

void WinWindow::buildFrame()
{
    ui::addChains(*win_mc_, scl);
    Image& panel = win_mc_->add<Image>("image/interface/win/bg_rect.png").at(W / 2, H / 2);
    panel.scaled(scl * (isTablet ? 0.3 : 0.24), scl * (isTablet ? 0.55 : 0.48));
    // A little inside the panel's top edge: with a drawn height of 265 the ribbon sits 100 above
    // the centre, and the edge is at 132.5.
    const Vec head{W / 2, panel.y - panel.drawnHeight() / 2.65};
    ribbon_ = &win_mc_->add<Image>("image/interface/win/ribbon.png").at(head).scaled(scl * 0.08, scl * 0.18);
    win_mc_->add<Text>("Level success", 28 * scl).at(head).gradient(white(), rgb(100, 242, 250));
}

void WinWindow::buildScore()
{
    const Vec place{W / 2, H / 2 - 20 * scl};
    const auto addLayer = [&](const char* file) -> Image& {
        return win_mc_->add<Image>(file).at(place).scaled(scl * 0.2, scl * 0.25);
    };
    addLayer("image/interface/win/back.png");
    progress_ = &addLayer("image/interface/win/progress.png");
    addLayer("image/interface/win/colb.png");
    mask_ = &progress_->setMask("image/masks/bar_h.png");
    // The bar starts with its mask half a width to the left. `land` moves it right by the share of
    // `maxScore` that was reached.
    mask_->x = -progress_->width() / 2;
    score_ = &win_mc_->add<Text>("0", 18 * scl).at(place).gradient(white(), rgb(15, 230, 50)).faded(0);

    Vec spot = place + Vec{-36, -32} * scl;
    // The off and on pictures share a spot, and the on one starts transparent, so that `lightStar`
    // can fade one into the other. The second pair stands over the middle.
    for (const Medal medal : allMedals) {
        stars_[medal] = {&win_mc_->add<Image>("image/interface/win/star_off.png").at(spot).scaled(scl * 0.25),
                         &win_mc_->add<Image>("image/interface/win/star_on.png").at(spot).scaled(scl * 0.25).faded(0)};
        spot.x += 36 * scl;
    }
}

void WinWindow::buildButtons()
{
    const char* green = "image/interface/pause/greeny.png";
    if (shell_.options_alternative) {
        const Vec place{W / 2, ribbon_->y + 135 * scl};
        level_.buttons.newButton(
            *win_mc_, green, place, scl * 0.14, "remove_ads", [this] { shell_.login_obj.no_ads = true; }, true);
        win_mc_->add<Text>("Remove ads", 15 * scl).at(place).gradient(rgb(254, 254, 15), white());
    }

    const Vec place{W / 2, ribbon_->y + (isTablet ? 216 : 180) * scl};
    nextRow_ = &win_mc_->add<Group>().faded(0);
    level_.buttons.newButton(
        *nextRow_, green, place, scl * 0.18, "next", [this] { shell_.show_map(); }, true);
    nextRow_->add<Text>("next", 22 * scl).at(place + Vec{4, -1} * scl);
    nextRow_->add<Image>("image/interface/pause/play.png").at(place - Vec{30 * scl, 0}).scaled(scl * 0.18);
}

void WinWindow::land()
{
    // The window opens only when no moves are left, so nothing is added for them here, as
    // `Victory::record` has to. A double also keeps the division by `maxScore` from being cut to a
    // whole number.
    const double scores = state_.stats_obj.scores;
    score_->tween(200ms, Ease::outQuad).fadeTo(1).onDone([this, scores] { showScore(*score_, scores, 1800ms, 30ms); });
    nextRow_->tween(500ms, Ease::outQuart).fadeTo(1);
    ribbon_->tween(500ms, Ease::outInElastic).to(ribbon_->xScale, scl * (isTablet ? 0.13 : 0.104));
    // With a bar 200 wide and 600 of 1200 points, the mask goes from -100 to 0. From 1200 points
    // on, the cap stops it at 100.
    progress_->tween(2s, Ease::outQuad).by(mask_->x, progress_->width() * std::min(1.0, scores / setup_.maxScore));
    for (const Medal medal : allMedals)
        if (earnsStar(setup_, medal, scores))
            lightStar(medal);
}

void WinWindow::lightStar(Medal medal)
{
    const auto [off, on] = stars_[medal];
    // Stars light one after another: a medal of value 2 waits 600 + 2 * 100 = 800 ms.
    const Millis delay = 600ms + static_cast<int>(medal) * 100ms;
    off->tween(400ms).delay(delay).fadeTo(0);
    on->tween(1200ms, Ease::outQuad).delay(delay).fadeTo(1).scaleTo(1.6).then(400ms).delay(100ms).scaleTo(on->xScale);
}

} // namespace level
