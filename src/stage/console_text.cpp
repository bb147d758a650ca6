#include "stage/console_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace stage {
namespace {

/// The length of the UTF-8 character at the front, or 0 when the front byte begins none. Overlong forms, halves of
/// surrogate pairs and what lies beyond the last character are not UTF-8.
std::size_t characterLength(std::string_view text)
{
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char least = 0x80, most = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        least = lead == 0xe0 ? 0xa0 : least;
        most = lead == 0xed ? 0x9f : most;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        least = lead == 0xf0 ? 0x90 : least;
        most = lead == 0xf4 ? 0x8f : most;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < least || byte(1) > most)
        return 0;
    for (std::size_t index = 2; index < length; ++index)
        if ((byte(index) & 0xc0) != 0x80)
            return 0;
    return length;
}

/// How the character, or the stray byte, at the front shows; `length` becomes what it takes of the text.
std::string shownFront(std::string_view text, bool keepTabs, std::size_t& length)
{
    length = characterLength(text);
    const auto lead = static_cast<unsigned char>(text[0]);
    if (length == 0) {
        length = 1;
        return fmt::format("\\x{:02x}", lead);
    }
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

std::string printableLine(std::string_view line)
{
    return escaped(line, true, SIZE_MAX);
}

} // namespace stage
