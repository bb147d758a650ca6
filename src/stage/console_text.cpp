#include "stage/console_text.h"

#include "stage/utf8.h"

#include <fmt/core.h>

#include <algorithm>

namespace stage {
namespace {

/// How the character, or the stray byte, at the front shows; `length` becomes what it takes of the text.
std::string shownFront(std::string_view text, bool keepTabs, std::size_t& length)
{
    const Utf8Piece piece = utf8Piece(text);
    const auto lead = static_cast<unsigned char>(text[0]);
    if (!piece.valid) {
        length = 1;
        return fmt::format("\\x{:02x}", lead);
    }
    length = piece.length;
    if (length == 2 && lead == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0)
        return fmt::format("\\u{:04x}", static_cast<unsigned char>(text[1]));
    switch (lead) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return keepTabs ? "\t" : "\\t";
    default: break;
    }
    if (lead < 0x20 || lead == 0x7f)
        return fmt::format("\\x{:02x}", lead);
    return std::string(text.substr(0, length));
}

std::string escaped(std::string_view text, bool keepTabs, std::size_t most)
{
    std::string shown;
    shown.reserve(std::min(text.size(), most));
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const std::string front = shownFront(text.substr(at), keepTabs, length);
        if (shown.size() + front.size() > most)
            return fmt::format("{}… ({} bytes)", shown, text.size());
        shown += front;
    }
    return shown;
}

} // namespace

std::string printable(std::string_view text, std::size_t most)
{
    return escaped(text, false, most);
}

std::string printableName(std::string_view name)
{
    // Leaves room for the cut's own ending and for a reason such as "is packed by method 12, which cannot be unpacked".
    constexpr std::size_t mostNameBytes = 96;
    return escaped(name, false, mostNameBytes);
}

std::string printableLine(std::string_view line)
{
    return escaped(line, true, SIZE_MAX);
}

} // namespace stage
