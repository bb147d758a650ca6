#include "level/win/finales.h"

#include "level/level_scene.h"

#include <fmt/core.h>

#include <cstdint>

namespace level {

Millis Finale::play()
{
    switch (setup_.house.loc) {
    case Location::village: return raiseRainbow();
    case Location::city: return partClouds();
    case Location::dwarves: return growCrystals();
    case Location::elves: break;
    }
    return wakeFairies();
}

Vec Finale::byHouse(Vec offset) const
{
    return level_.house.centre() + offset * level_.house.scale;
}

Millis Finale::raiseRainbow()
{
    constexpr Millis wait = 500ms, sweep = 3s;
    Image& rainbow = layers_.backdrop.add<Image>("image/finals/villageFinalView/rainbowImg.png");
    rainbow.at(W / 2, H / 4).scaled(scl * 0.44, scl * 0.374);
    Mask& mask = rainbow.setMask("image/masks/bar_h2.png");
    // The mask's edge may be soft, so it starts and ends beyond the picture.
    const double reach = (rainbow.width() + mask.picture->width) / 2;
    mask.x = -reach;
    rainbow.tween(sweep).delay(wait).to(mask.x, reach);
    return wait + sweep;
}

Millis Finale::partClouds()
{
    constexpr Millis wait = 1s, drift = 1s;
    const double scale = level_.house.scale;
    Image& sun = layers_.backdrop.add<Image>("image/finals/CityFinalView/sun.png");
    anirotation1(sun.at(byHouse({0, -700})).scaled(2 * scale), 1);

    for (const auto& [letter, side] : {std::pair{'L', -1.0}, {'R', 1.0}})
        for (int k = 1; k <= 3; ++k) {
            Image& cloud =
                layers_.sparkLayer.add<Image>(fmt::format("image/finals/CityFinalView/cloud{}{}.png", letter, k));
            cloud.at(byHouse({side * (50 + 50 * k), -150.0 - 50 * k})).scaled(2 * scale);
            cloud.tween(drift, Ease::outQuad).delay(wait).moveBy(Vec{side * 400, -200} * scale).fadeTo(0).thenRemove();
        }
    return wait + drift;
}

Millis Finale::growCrystals()
{
    // They stay on the ground when the house is raised.
    const double drop = level_.house.raise() / level_.house.scale;
    fadeIn("crystal1", {-590, 354 + drop}, 1000ms);
    fadeIn("crystal2", {491, 521 + drop}, 1500ms);
    return fadeIn("crystal3", {510, 430 + drop}, 2000ms);
}

Millis Finale::wakeFairies()
{
    Millis end{};
    int k = 0;
    for (const char* fairy : {"fairy1", "fairy2", "fairy3", "fairy2", "fairy1"}) {
        const Millis delay = 3s + ++k * 500ms;
        // One number of the level's stream for each fairy, so that what follows draws as it always has.
        Random own(static_cast<std::uint64_t>(random_.unit() * 0x1p53));
        fadeIn(fairy, {own.spread(200), own.spread(350)}, delay);
        // Down on the ground by turns to the left and the right of the house: in front of it they would pile up on
        // its door.
        const double side = k % 2 == 0 ? 1 : -1;
        end = fadeIn(fmt::format("elves_eyes{}", k), {side * (380 + 40 * k), 560 - 50.0 * k}, delay);
    }
    return end;
}

Millis Finale::fadeIn(const std::string& artName, Vec offset, Millis delay)
{
    constexpr Millis time = 1s;
    level_.effects.addGfx(byHouse(offset), artName, scaleGraphics / 4).tween(time).delay(delay).fadeFrom(0);
    return delay + time;
}

} // namespace level
