/*
 * Draws the score bar in one of two shapes and fills it by sliding a mask over the picture in
 * `score_bar_`. Either builder must set `score_bar_`, `score_tablo_` and `medal_pointers_`,
 * because the rest works on these without asking which shape was built, except for the mask's
 * picture and direction. The points must be in the level's state before `showPoints` is called: it
 * floats the text, then redraws the bar, medals and number from that state.
 */
#include "level/hud/score_bar.h"

#include "level/level_scene.h"

#include <fmt/core.h>

#include <utility>

namespace level {
namespace {

std::string tubePicture(const std::string& name)
{
    return "image/interface/top_colba/" + name + ".png";
}

std::string flaskPicture(const std::string& name)
{
    return "image/interface/right_colba/" + name + ".png";
}

} // namespace

ScoreBar::ScoreBar(LevelScene& level, double tubeY) : Concern(level), score_grp(layers_.unitLayer.add<Group>())
{
    if (isTablet)
        buildFlask();
    else
        buildTube(tubeY);
    // Needs `score_bar_`, so it comes after the builders; the bar starts out empty.
    const Vec empty = maskOffset(0);
    mask_ = &score_bar_->setMask(isTablet ? "image/masks/bar_hh.png" : "image/masks/bar_h.png");
    mask_->x = empty.x;
    mask_->y = empty.y;
}

void ScoreBar::buildTube(double y)
{
    const auto addLayer = [&](const std::string& name) -> Image& {
        return score_grp.add<Image>(tubePicture(name)).at(W / 2, y).scaled(scl * 0.24, scl * 0.25);
    };
    addLayer("colb_back");
    score_bar_ = &addLayer("progress");
    addLayer("colb");

    for (const Medal medal : allMedals) {
        // The bar's x is its middle, hence the 0.5: on a bar 200 wide at x = 160, a medal at 0.95
        // stands at 160 + 200 * 0.45 = 250.
        const double x = score_bar_->x + score_bar_->drawnWidth() * (setup_.medals[medal] - 0.5);
        score_grp.add<Image>(tubePicture("holder")).at(x, y).scaled(scl * 0.25);
        Image& picture = score_grp.add<Image>(tubePicture(nameOf(medal))).scaled(scl * 0.25);
        medal_pointers_.push_back({setup_.medals[medal], &picture.at(x, y - picture.drawnHeight() / 4)});
    }
    score_tablo_ = &score_grp.add<Text>("0", 16 * scaleGraphics, Font::systemBold).at(W / 2 - 52 * scl, y);
    score_tablo_->colored(rgb(255, 250, 255)).outlined();
}

void ScoreBar::buildFlask()
{
    const Group& field = level_.board.game.field;
    const Vec place{W / 2 + field.drawnWidth() / 2 + 9.4 * scl, field.y + 23 * scl};
    const auto addLayer = [&](const std::string& name) -> Image& {
        return score_grp.add<Image>(flaskPicture(name)).at(place).scaled(scl * 0.185, scl * 0.22);
    };
    addLayer("progress");
    score_bar_ = &addLayer("progress2");
    const Image& right_colba = addLayer("colba");

    for (const Medal medal : {Medal::gold, Medal::silver, Medal::bronze}) {
        // Upright, a higher fraction means a smaller y: on a bar 200 high, 0.95 gives -90, near
        // the top.
        const Vec holder = place + Vec{2 * scl, score_bar_->drawnHeight() * (0.5 - setup_.medals[medal])};
        score_grp.add<Image>(tubePicture("holder")).at(holder).scaled(scl * 0.32).rotated(90);
        Image& picture = score_grp.add<Image>(flaskPicture(nameOf(medal))).scaled(scl * 0.22);
        medal_pointers_.push_back({setup_.medals[medal], &picture.at(holder + Vec{picture.drawnWidth() / 8, 0})});
    }
    const Vec top = place - Vec{0, right_colba.drawnHeight() / 2 + 9 * scl};
    score_grp.add<Image>(flaskPicture("tablo")).at(top).scaled(scl * 0.24);
    score_tablo_ = &score_grp.add<Text>("0", 15 * scaleGraphics).at(top);
    score_tablo_->colored(rgb(140, 255, 140));
}

Vec ScoreBar::maskOffset(double fraction) const
{
    // Measured in the picture's own size, not the drawn one, as the mask moves with the scaled
    // picture. At a width of 400, fraction 0 gives -200, 0.25 gives -100 and 1 gives 200.
    return isTablet ? Vec{0, score_bar_->height() * (0.5 - fraction)} : Vec{score_bar_->width() * (fraction - 0.5), 0};
}

void ScoreBar::showPoints(double points, int ttl)
{
    Effects& effects = level_.effects;
    effects.addMiniTxt(tabloPosition() + Vec{0, 10 * scl}, "+" + numberText(points), effects.warmColor(), 18 * scl,
                       ttl);
    refresh_score_bar();
}

void ScoreBar::refresh_score_bar()
{
    const double scores = state_.stats_obj.scores;
    // `readSetup` refuses a `maxScore` of 0, so the division holds.
    const Vec offset = maskOffset(scores / setup_.maxScore);
    // Points may come again within 300 ms; the old slide is dropped so that two do not pull at the
    // mask, and the new one starts from where it stands.
    score_bar_->cancelTweens();
    score_bar_->tween(300ms, Ease::outQuad).to(mask_->x, offset.x).to(mask_->y, offset.y);
    lightMedals();
    score_tablo_->setNumber(scores);
    shell_.sound_play("score");
}

void ScoreBar::lightMedals()
{
    int number = 0;
    for (auto& [cof, img, bright] : medal_pointers_) {
        ++number;
        // The order of the two tests matters: `bright` is set only once the score has reached the
        // mark, and from then on the medal is passed over. `number` counts skipped medals too, so
        // a medal keeps its sound.
        if (state_.stats_obj.scores / setup_.maxScore < cof || std::exchange(bright, true))
            continue;
        img->tween(600ms).to(img->brightness, 0.2);
        // Both scales are read while the chain is put together, so the second step returns to the
        // size before the swell.
        img->tween(300ms).scaleTo(img->xScale * 2.5).then(300ms).scaleTo(img->xScale);
        shell_.sound_play(fmt::format("apper_star_{}", number));
    }
}

} // namespace level
