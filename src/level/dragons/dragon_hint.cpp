/*
 * Opens a panel about one dragon and keeps an arrow turned toward it. addDrakeHint() closes the
 * panel that is open, marks the dragon as hinted, which slows its flight and keeps its new
 * destinations clear of the panel, and builds panel and arrow. step() then turns the arrow, and
 * removeDrakeHint() undoes it all.
 */
#include "level/dragons/dragon_hint.h"

#include "level/level_scene.h"

#include <fmt/core.h>

#include <utility>

namespace level {

void DragonHint::addDrakeHint(DragonUnit& dragon)
{
    shell_.login_obj_add_item_lvl(nameOf(dragon._type) + "_showed");
    level_.events.hintOpened();
    // It runs before drake_ is replaced, or the earlier dragon would keep its mark and its panel
    // would stay.
    removeDrakeHint();

    drake_ = dragon;
    level_.dragons.setHinting(dragon, true);
    // The panel is 120 * scl wide, so the cap of W - 61 * scl leaves its right edge just inside
    // the screen.
    dragon_hinting_ =
        layers_.front.add<Group>().at(std::min(750 * sclx, W - 61 * scl), level_.hud.movesPosition().y + 65 * scl);
    dragon_hinting_->tween(300ms, Ease::inQuad).fadeFrom(0);
    fillPanel(dragon);
    arrow_ = layers_.fxLayer.add<Image>("image/tutorial/arrow.png").at(W / 4, H / 2.5).scaled(0.5 * scl);
    step();
}

void DragonHint::fillPanel(const DragonUnit& dragon)
{
    for (const char* picture : {"image/tutorial/tut_bg.png", "image/tutorial/tut_tit.png"})
        dragon_hinting_->add<Image>(picture).sized(120 * scl, 100 * scl);
    addLine(colourOf(dragon._type) + " dragon", {0, -38}, 18);
    addLine(fmt::format("level {}", dragon.lvl), {0, -16}, 14);

    HealthBar& bar = dragon_hinting_->add<HealthBar>(scl).scaled(1.8);
    bar.hpb.xScale = dragon.health();
    // A hit can take the hit points below zero; the text then shows 0.
    const std::string health = numberText(std::max(0.0, dragon._hp)) + "/" + numberText(dragon._hp_max);
    dragon_hinting_->add<Text>(health, 6 * scl, Font::systemBold).at(bar.position()).colored(black());

    const Text& weakness = addLine("Weakness to: ", {-11, 21}, 16);
    dragon_hinting_->add<Image>(pictureOf(dragon.vul))
        .at(weakness.x + weakness.width() / 2 + 10 * scl, weakness.y)
        .scaled(0.15 * scl);
}

/// The position and the size are in `scl`.
Text& DragonHint::addLine(std::string_view text, Vec position, double size)
{
    return dragon_hinting_->add<Text>(text, size * scl).at(position * scl).gradient(white(), rgb(15, 254, 245));
}

void DragonHint::removeDrakeHint()
{
    // Emptying the references first makes open() false at once, and lets a new panel be built
    // while the old one still fades.
    if (const Ref<DragonUnit> dragon = std::exchange(drake_, nullptr))
        level_.dragons.setHinting(*dragon, false);
    arrow_.remove();
    if (const Ref<Group> panel = std::exchange(dragon_hinting_, nullptr)) {
        panel->cancelTweens();
        panel->tween(200ms, Ease::inQuad).fadeTo(0).thenRemove();
    }
}

void DragonHint::step()
{
    // A dragon straight to the right has angle 0 and gives a rotation of 90; one straight below
    // gives 180.
    if (drake_)
        arrow_->rotation = toDegrees((drake_->position() - arrow_->position()).angle()) + 90;
}

} // namespace level
