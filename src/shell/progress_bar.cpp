#include "shell/progress_bar.h"

namespace shell {

using namespace stage;

constexpr double rimWidth = 17;

ProgressBar::ProgressBar(Stage& stage, double scl) : Placeable(stage)
{
    const Image& frame = add<Image>("image/interface/win/colb.png");
    Text& title = add<Text>("Loading...", 16 * scl, Font::system).gradient(white(), rgb(100, 252, 25)).outlined();
    title.at(0, -frame.height() / 2 - 45).blink(2s);

    startX_ = -frame.width() / 2 + rimWidth;
    bar_ = &add<Image>("image/interface/win/progress.png").anchored(0, 0.5).at(startX_, 0);
    fullWidth_ = bar_->size.x;
    bar_->size.x = 0;
    bar_->toBack();
    add<Image>("image/interface/win/back.png").toBack();

    // Black letters would vanish on the dark backing.
    label = &add<Text>("", 35, Font::system).outlined().at(0, frame.height() / 2 + 40);
    const Box content = *bounds();
    back = &add<Rect>(content.width() + 40, content.height() + 30, black(0.7)).rounded(30).at(content.centre());
    back->toBack();
}

void ProgressBar::increase(double fraction)
{
    wanted_ = fraction;
    if (!moving_)
        move();
}

/// Reports come faster than the bar moves. A move starts by drawing back, so one begun for each report would only ever
/// go backwards; each runs to its end instead, and the next heads for the latest report.
void ProgressBar::move()
{
    moving_ = true;
    tween(200ms, Ease::inOutBack).to(shown_, wanted_).onDone([this, reached = wanted_] {
        moving_ = false;
        if (wanted_ != reached)
            move();
    });
}

/// A move swings past both its ends, which must not take the bar out of its frame.
void ProgressBar::draw(const Canvas& canvas)
{
    const double fraction = std::clamp(shown_, 0.0, 1.0);
    bar_->size.x = fullWidth_ * fraction;
    bar_->x = startX_ - rimWidth * fraction;
    Group::draw(canvas);
}

} // namespace shell
