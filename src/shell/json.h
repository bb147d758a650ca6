/// JSON for the files in the documents folder, which may hold anything. For the shell's own source files only.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace shell {

using Json = nlohmann::json;

/// The text with each piece that is not UTF-8, and each escape of half a surrogate pair, replaced by U+FFFD, so that
/// one text that cannot be read costs only itself. Escapes are told apart from text but not checked otherwise.
std::string readable(std::string_view text);

/// Damaged text gives a value that is of no type. Nesting deep enough to exhaust the stack is cut off.
inline Json parseJson(const std::string& text)
{
    constexpr int deepest = 64;
    return Json::parse(
        readable(text), [](int depth, auto, auto&) { return depth < deepest; }, false);
}

inline std::string jsonText(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A member that a document can do without: it is left out, or given its stand-in.
struct Spare {
    Json* within;
    std::string key;
    std::optional<Json> standIn;
};

/// The text of `whole` in at most `bound` bytes when the spares allow it. They are spent in turns, each turn the
/// spare that takes the most room first, and only as far as they must be; `whole` keeps what was spent.
std::string fitted(Json& whole, const std::vector<std::vector<Spare>>& turns, std::size_t bound);

} // namespace shell
