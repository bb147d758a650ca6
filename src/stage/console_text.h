/// Text from outside, fit to stand in a console line: a reply, a file, a key or a name may hold anything.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage {

/// Shows control characters and bytes that are not UTF-8 as escapes: "\n", "\r", "\t", "\x1b" for the other control
/// bytes and for a byte that is not UTF-8, and "\u009b" for the controls of the second set. What would take more than
/// `most` bytes is cut at a character and ends in "… (1234 bytes)", the size of the whole text. A backslash stays as it
/// is, so what this gives comes back from it unchanged when it is not cut.
std::string printable(std::string_view text, std::size_t most = 200);
/// The same for a name or a path that a line quotes, cut shorter, so that the words around it still fit in the line.
std::string printableName(std::string_view name);
/// The same for a whole line of the game's own: its tabs stay, and nothing is cut.
std::string printableLine(std::string_view line);

} // namespace stage
