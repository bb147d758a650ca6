/// Cuts a sheet into sequences by the names of its frames.
#pragma once

#include "art/sheets.h"

namespace art {

/// The acts, each named by the third part from the end of its frames' names: "Angry/PNG/000". Like `cutEffects`, it
/// writes the names into the sheet's frames.
std::vector<Sequence> cutActs(ArtSheet& sheet);

/// The effects, each named by the first part of its frames' names, less the sheet's own name: "fire/1". `loopFlag` is
/// their loop count.
std::vector<Sequence> cutEffects(ArtSheet& sheet, const std::string& sheetName, int loopFlag);

} // namespace art
