/*
 * A part's picture with an optional glow behind it and a fire beside it. `ignite` sets the
 * brightness to 255, after which `burn` must be called once a frame, and just while `burning`
 * holds, since it reads that value unchecked.
 */
#include "level/house/house_part.h"

#include "shell/glow.h"

namespace level {

using namespace stage;

HousePart::HousePart(Stage& stage, std::shared_ptr<const ImageSheet> sheet, int id, Vec slot, FilePath outline)
    : Placeable(stage), id(id), slot(slot), body(add<Image>(std::move(sheet), id)), outline_(std::move(outline))
{
    // Found missing now, the level is refunded; at the part's birth it would be too late.
    stage.pictures().get(outline_);
}

void HousePart::lightGlow()
{
    // Lighting it twice replaces the old glow instead of stacking another.
    glow_.remove();
    glow_ = add<shell::Glow>(outline_);
    glow_->toBack();
}

void HousePart::fadeGlowTo(double opacity)
{
    glow_->cancelTweens();
    glow_->tween(500ms, Ease::inQuad).fadeTo(opacity);
}

void HousePart::settle()
{
    for (const Ref<Node>& light : {Ref<Node>(glow_), Ref<Node>(emi)}) {
        light->cancelTweens();
        light->tween(500ms, Ease::inQuad).fadeTo(0).thenRemove();
    }
}

void HousePart::burn(double groundY)
{
    double& level = *burning_i_;
    if (level > 0) {
        alpha -= 0.005;
        level *= 0.98;
        body.tint = {level / 255, level / 255, level / 255};
        // The first frame goes from 255 to 249.9 and then 246.9. The clamp lands on exactly 0,
        // after about 50 frames, so the fall below starts once.
        level = std::max(0.0, level - 3);
        if (level == 0)
            tween(700ms + stage().random().unit() * 200ms, Ease::inQuad).yTo(groundY);
    } else if (alpha *= 0.9; alpha < 0.001) {
        // `level` refers into this optional and must not be used after the reset. The white tint
        // readies the picture for its next birth.
        burning_i_.reset();
        alpha = 0;
        body.tint = white();
    }
}

} // namespace level
