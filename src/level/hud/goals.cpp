#include "level/hud/goals.h"

#include "level/level_scene.h"

#include <algorithm>
#include <utility>

namespace level {

GoalIcon::GoalIcon(Stage& stage, Element element, int need, double scl, double room)
    : Placeable(stage), _type(element), missing_(need), shown_(need)
{
    const Vec corner = add<Image>(pictureOf(element)).scaled(scl * 0.15).drawnSize() / 3.5;
    num_ = &add<Text>(numberText(need), 12 * scl).at(corner).gradient(white(), rgb(100, 242, 250));
    num_->embossed(black(), black());
    checker_ = &add<Image>("image/interface/texts/check.png").scaled(scl * 0.15).faded(0);
    // The mark is wider than the count, and comes in from the corner as far as it must to stay clear of the glass's
    // edge.
    checker_->at(std::min(corner.x, room - scl - checker_->drawnWidth() / 2), corner.y);
}

void GoalIcon::show(int missing)
{
    if (std::exchange(missing_, missing) == missing)
        return;
    if (missing > 0)
        return update_goal(missing, 0.1);
    const Millis countdown = shown_ > 3 ? 1000ms : 400ms;
    update_goal(0, shown_ / std::round(countdown / 30ms));
    checker_->tween(500ms).delay(countdown).fadeTo(1);
    num_->tween(500ms).delay(countdown).onStart([this] { num_->cancelTweens("pop"); }).fadeTo(0).scaleTo(0.1);
}

void GoalIcon::update_goal(int target, double perFrame)
{
    num_->tween(500ms, Ease::outBounce).scaleTo(1.4).tag("pop");
    counting_.cancel();
    counting_ = onFrameWhile([this, target, perFrame] {
        shown_ = std::max<double>(target, shown_ - perFrame);
        num_->setNumber(std::trunc(shown_));
        if (shown_ >= target + 1)
            return true;
        shown_ = target;
        if (target > 0) {
            num_->cancelTweens("pop");
            num_->tween(500ms, Ease::outBounce).scaleTo(1).tag("pop");
        }
        return false;
    });
}

GoalsPanel::GoalsPanel(LevelScene& level) : Concern(level), goals_grp(layers_.unitLayer.add<Group>())
{
    if (isTablet)
        buildFlask();
    else
        buildBacking();
    icons_ = &goals_grp.add<Group>();
    rebuild();
}

/// On phones the flask is not drawn: it only measures the dark backing that stands in its place.
void GoalsPanel::buildBacking()
{
    const Group& field = level_.board.game.field;
    const double margin = W / 2 - field.drawnWidth() / 2;
    const double top = field.y - field.drawnHeight() / 2;
    Image& left_colba =
        goals_grp.add<Image>("image/interface/left_colba/colba.png").scaled(scl * 0.185, scl * 0.22).faded(0);
    // A board that leaves less room than the flask's own picture lends it all of the margin, where that is wider than
    // the flask is drawn anyway: a narrower backing would leave "you need" and the counts hanging over its edges.
    const bool widened = margin < left_colba.width() && !small_phone && !qphone && W / H > 0.6;
    if (widened) {
        left_colba.xScale = std::max(margin, left_colba.drawnWidth()) / left_colba.width();
        shell_.print("increasing1");
    }
    left_colba.at(left_colba.drawnWidth() / 2 - 3 * scl, top + left_colba.drawnHeight() / 1.25 - 200 * scl);
    if (small_phone) {
        left_colba.xScale *= 1.3;
        left_colba.x = left_colba.drawnWidth() / 1.5;
    }
    centre_ = left_colba.position();
    const Rect& backing =
        goals_grp.add<Rect>(left_colba.drawnWidth() - 8 * scl, left_colba.drawnHeight() + 9 * scl, black(0.6))
            .rounded(20)
            .at(centre_);
    room_ = backing.drawnWidth() / 2;

    Image& left_tablo =
        goals_grp.add<Image>("image/interface/left_colba/tablo.png").scaled(scl * 0.185, scl * 0.2).faded(0);
    if (widened) {
        left_tablo.xScale = margin / 1.35 / left_tablo.width();
        shell_.print("increasing2");
    }
    left_tablo.at(centre_.x,
                  centre_.y - left_colba.drawnHeight() / 2 - left_tablo.height() * left_colba.yScale / 2.5 + 18 * scl);
    goals_grp.add<Image>("image/interface/texts/you_need.png")
        .at(left_tablo.position())
        .scaled(scl * 0.185, scl * 0.22);
}

void GoalsPanel::buildFlask()
{
    const Group& field = level_.board.game.field;
    centre_ = {W / 2 - field.drawnWidth() / 2 - 18 * scl, field.y + 28 * scl};
    const auto addPicture = [this](const char* file) -> Image& {
        return goals_grp.add<Image>(file).at(centre_).scaled(scl * 0.185, scl * 0.22);
    };
    const Image& left_colba = addPicture("image/interface/left_colba/colba.png");
    // Its glass is 128 of the picture's 200 pixels wide.
    room_ = left_colba.drawnWidth() * 64 / 200;
    Image& left_tablo = addPicture("image/interface/left_colba/tablo.png");
    left_tablo.y -= left_colba.drawnHeight() / 2 + left_tablo.drawnHeight() / 2.5;
    addPicture("image/interface/texts/you_need.png").at(left_tablo.position());
}

void GoalsPanel::rebuild()
{
    clear();
    const Round* round = state_.round();
    if (!round)
        return;
    for (const Element element : elements)
        if (round->needs[element] > 0)
            icons_->add<GoalIcon>(element, round->needs[element], scl, room_).at(centre_.x, -20 * scl);

    // The lowest drops in first.
    const int count = static_cast<int>(icons_->numChildren());
    for (int k = 0; k < count; ++k)
        icons_->child(k)
            .tween(150ms * (k + 1), Ease::outQuad)
            .delay(500ms * (count - k - 1))
            .yTo(centre_.y + (k - (count - 1) / 2.0) * 24.5 * scl);
}

void GoalsPanel::refresh_goals()
{
    for (GoalIcon* icon : goal_elems())
        icon->show(state_.round()->missing(icon->_type));
}

} // namespace level
