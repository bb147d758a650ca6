#include "shell/json.h"

#include "stage/utf8.h"

#include <algorithm>
#include <cctype>

namespace shell {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";
constexpr std::string_view escapedReplacement = "\\ufffd";

/// The code unit of the escape "\uXXXX" at the start of `text`.
std::optional<unsigned> unitAt(std::string_view text)
{
    if (text.size() < 6 || !text.starts_with("\\u"))
        return std::nullopt;
    unsigned unit = 0;
    for (const char digit : text.substr(2, 4)) {
        const int value = std::isdigit(static_cast<unsigned char>(digit))    ? digit - '0'
                          : std::isxdigit(static_cast<unsigned char>(digit)) ? std::tolower(digit) - 'a' + 10
                                                                             : -1;
        if (value < 0)
            return std::nullopt;
        unit = unit * 16 + value;
    }
    return unit;
}

bool isHigh(std::optional<unsigned> unit)
{
    return unit && *unit >= 0xD800 && *unit <= 0xDBFF;
}

bool isLow(std::optional<unsigned> unit)
{
    return unit && *unit >= 0xDC00 && *unit <= 0xDFFF;
}

/// The bytes that the whole's text loses when the spare is spent; a member that is left out takes its comma along.
std::size_t roomOf(const Spare& spare)
{
    const std::size_t taken = jsonText(spare.within->at(spare.key)).size();
    if (!spare.standIn)
        return jsonText(spare.key).size() + 1 + taken + 1;
    return taken - std::min(taken, jsonText(*spare.standIn).size());
}

} // namespace

std::string readable(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    bool inString = false;
    for (std::size_t at = 0, taken = 0; at < text.size(); at += taken) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("\\u")) {
            const auto unit = unitAt(rest);
            const bool pair = isHigh(unit) && isLow(unitAt(rest.substr(6)));
            const bool half = !pair && (isHigh(unit) || isLow(unit));
            // Any other escape is plain text after its "\u".
            taken = pair ? 12 : half ? 6 : 2;
            kept += half ? escapedReplacement : rest.substr(0, taken);
        } else if (rest.size() > 1 && rest[0] == '\\' && static_cast<unsigned char>(rest[1]) < 0x80) {
            // Such as "\\", whose second backslash begins no escape.
            taken = 2;
            kept += rest.substr(0, taken);
        } else if (inString && static_cast<unsigned char>(rest[0]) < 0x20) {
            // A raw control character, such as a line break, may not stand in a string; its escape may.
            constexpr std::string_view digits = "0123456789abcdef";
            taken = 1;
            kept += "\\u00";
            kept += digits[rest[0] >> 4];
            kept += digits[rest[0] & 0xf];
        } else {
            const stage::Utf8Piece piece = stage::utf8Piece(rest);
            kept += piece.valid ? rest.substr(0, piece.length) : replacement;
            taken = piece.length;
            inString ^= rest[0] == '"';
        }
    }
    return kept;
}

std::string fitted(Json& whole, const std::vector<std::vector<Spare>>& turns, std::size_t bound)
{
    std::string text = jsonText(whole);
    for (const std::vector<Spare>& spares : turns) {
        if (text.size() <= bound)
            return text;
        std::vector<std::pair<std::size_t, const Spare*>> byRoom;
        for (const Spare& spare : spares)
            byRoom.emplace_back(roomOf(spare), &spare);
        std::ranges::stable_sort(byRoom, std::greater{}, [](const auto& entry) { return entry.first; });
        std::size_t size = text.size();
        for (const auto& [room, spare] : byRoom) {
            if (room == 0)
                break;
            // The size is reckoned, so the text itself has the last word.
            if (size <= bound) {
                if ((text = jsonText(whole)).size() <= bound)
                    return text;
                size = text.size();
            }
            if (spare->standIn)
                spare->within->at(spare->key) = *spare->standIn;
            else
                spare->within->erase(spare->key);
            size -= std::min(size, room);
        }
        text = jsonText(whole);
    }
    return text;
}

} // namespace shell
