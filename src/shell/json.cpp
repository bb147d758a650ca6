#include "shell/json.h"

#include "stage/utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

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

bool isDigit(char letter)
{
    return letter >= '0' && letter <= '9';
}

/// The escape at the start of `text`, which begins with its backslash, as it is kept: one that JSON does not know,
/// and the escape of half a surrogate pair, stand for U+FFFD. Gives the bytes that it takes.
std::size_t keepEscape(std::string_view text, std::string& kept)
{
    if (text.size() < 2) {
        // The text ends within its string, which no reading can mend.
        kept += text;
        return text.size();
    }
    if (text[1] == 'u') {
        const auto unit = unitAt(text);
        if (!unit) {
            // Its digits go with it, as far as there are any.
            std::size_t taken = 2;
            while (taken < std::min<std::size_t>(text.size(), 5) &&
                   std::isxdigit(static_cast<unsigned char>(text[taken])))
                ++taken;
            kept += escapedReplacement;
            return taken;
        }
        const bool pair = isHigh(unit) && isLow(unitAt(text.substr(6)));
        const bool half = !pair && (isHigh(unit) || isLow(unit));
        const std::size_t taken = pair ? 12 : 6;
        kept += half ? escapedReplacement : text.substr(0, taken);
        return taken;
    }
    if (std::string_view("\"\\/bfnrt").find(text[1]) != std::string_view::npos) {
        kept += text.substr(0, 2);
        return 2;
    }
    kept += escapedReplacement;
    return 1 + stage::utf8Piece(text.substr(1)).length;
}

/// The length of the number at the start of `text`, with whatever else may stand in one.
std::size_t numberLength(std::string_view text)
{
    const auto end = std::ranges::find_if(text, [](char letter) {
        return !isDigit(letter) && std::string_view("+-.eE").find(letter) == std::string_view::npos;
    });
    return end - text.begin();
}

/// Whether the text is a number as JSON writes one.
bool isJsonNumber(std::string_view text)
{
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at > from;
    };
    if (!digits())
        return false;
    if (at < text.size() && text[at] == '.' && (++at, !digits()))
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        at += at < text.size() && (text[at] == '+' || text[at] == '-') ? 1 : 0;
        if (!digits())
            return false;
    }
    return at == text.size();
}

/// The number as it stands, or at the edge of a double's range when it lies beyond, where the reading would refuse
/// it. What JSON does not write as a number is left for the reading to refuse.
void keepNumber(std::string_view number, std::string& kept)
{
    constexpr std::string_view edge = "1.7976931348623157e308";
    if (!isJsonNumber(number) || std::isfinite(std::strtod(std::string(number).c_str(), nullptr))) {
        kept += number;
        return;
    }
    if (number.starts_with('-'))
        kept += '-';
    kept += edge;
}

/// Builds the document from the reader's events, each at once in its place, and leaves out what lies too deep.
class Builder : public nlohmann::json_sax<Json> {
public:
    explicit Builder(std::optional<std::string>* twice, bool textAlone = false) : twice_(twice), textAlone_(textAlone)
    {
    }

    Json document;

    bool null() override { return place(nullptr); }
    bool boolean(bool value) override { return place(value); }
    bool number_integer(number_integer_t value) override { return place(value); }
    bool number_unsigned(number_unsigned_t value) override { return place(value); }
    bool number_float(number_float_t value, const string_t&) override { return place(value); }
    bool string(string_t& value) override { return place(std::move(value)); }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool key(string_t& key) override
    {
        if (!kept())
            return true;
        Json& object = *open_.back();
        if (twice_ && open_.size() == 1 && !*twice_ && object.contains(key))
            *twice_ = key;
        member_ = &object[key];
        return true;
    }

private:
    static constexpr std::size_t deepest = 64;

    bool kept() const { return skipped_ == 0 && open_.size() < deepest; }

    /// The value's place: the document, the member whose key was read last, or the end of the array.
    Json* place(Json value)
    {
        if (!kept())
            return nullptr;
        if (open_.empty())
            return &(document = std::move(value));
        if (Json& within = *open_.back(); within.is_array()) {
            within.push_back(std::move(value));
            return &within.back();
        }
        return &(*member_ = std::move(value));
    }

    bool open(Json container)
    {
        // A text alone holds no record or list.
        if (textAlone_)
            return false;
        // Only the innermost open container grows, so the others stay where they are.
        if (Json* placed = place(std::move(container)))
            open_.push_back(placed);
        else
            ++skipped_;
        return true;
    }

    bool close()
    {
        skipped_ > 0 ? void(--skipped_) : open_.pop_back();
        return true;
    }

    std::optional<std::string>* twice_;
    bool textAlone_;
    std::vector<Json*> open_;
    Json* member_ = nullptr;
    std::size_t skipped_ = 0;
};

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
        const auto first = static_cast<unsigned char>(rest[0]);
        if (inString && first == '\\') {
            taken = keepEscape(rest, kept);
        } else if (inString && first < 0x20) {
            // A raw control character, such as a line break, may not stand in a string; its escape may.
            constexpr std::string_view digits = "0123456789abcdef";
            taken = 1;
            kept += "\\u00";
            kept += digits[first >> 4];
            kept += digits[first & 0xf];
        } else if (inString) {
            const stage::Utf8Piece piece = stage::utf8Piece(rest);
            kept += piece.valid ? rest.substr(0, piece.length) : replacement;
            taken = piece.length;
            inString = first != '"';
        } else if (first == '-' || isDigit(rest[0])) {
            taken = numberLength(rest);
            keepNumber(rest.substr(0, taken), kept);
        } else {
            // Between texts only ASCII has a meaning, and of its control characters only the spaces.
            taken = 1;
            if (first < 0x7f && (first >= 0x20 || std::string_view("\t\n\r").find(rest[0]) != std::string_view::npos))
                kept += rest[0];
            inString = first == '"';
        }
    }
    return kept;
}

Json readJson(std::string_view text, std::optional<std::string>* twice)
{
    Builder builder(twice);
    if (!Json::sax_parse(text, &builder))
        return Json(Json::value_t::discarded);
    return std::move(builder.document);
}

std::optional<std::string> parseJsonText(std::string_view text)
{
    Builder builder(nullptr, true);
    if (!Json::sax_parse(readable(text), &builder) || !builder.document.is_string())
        return std::nullopt;
    return builder.document.get<std::string>();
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
