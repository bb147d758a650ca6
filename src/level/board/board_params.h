/// How the level configures the match-3 engine: its pieces, their pictures and scopes, and the tasks.
#pragma once

#include "level/setup.h"
#include "match3/params.h"

namespace level {

/// Before the board's scale.
inline constexpr int cellSize = 29;

/// All but the callbacks.
match3::Params boardParams(const LevelSetup& setup);

/// The element inside a frozen piece; none for any other type.
std::optional<Element> frozenElement(std::string_view pieceType);

} // namespace level
