/// What the host's own cards have in common.
#pragma once

#include "stage/stage.h"

namespace host {

/// The cards are laid out for a screen of this height.
inline constexpr double layoutHeight = 1280;

inline constexpr stage::Color plum = stage::rgb(0x3b, 0x21, 0x40), night = stage::rgb(0x1d, 0x10, 0x26);
inline constexpr stage::Color cream = stage::rgb(255, 244, 214), gold = stage::rgb(255, 196, 64);
inline constexpr stage::Color brass = stage::rgb(201, 148, 62);

/// A group in the middle of the overlay that keeps the touches on it from the game.
inline stage::Group& addCover(stage::Stage& stage)
{
    stage::Group& cover = stage.overlay().add<stage::Group>().at(stage.centre()).scaled(stage.size().y / layoutHeight);
    cover.onTouch([](const stage::Touch&) { return true; });
    cover.tween(std::chrono::milliseconds(150)).fadeFrom(0);
    return cover;
}

} // namespace host
