/// JSON for the files in the documents folder, which may hold anything. For the shell's own source files only.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace shell {

using Json = nlohmann::json;

/// The text with each piece that could cost the whole document made harmless, so that it costs only itself. In a
/// text: bytes that are not UTF-8, a broken escape or the escape of half a surrogate pair become U+FFFD. Between
/// texts: a control or non-ASCII byte is left out, and a number beyond the range of a double is brought to its edge.
std::string readable(std::string_view text);

/// The document that `text` holds as it stands, in time that grows with its length whatever its shape, or a value of
/// no type when it is not one JSON document. Nesting deep enough to exhaust the stack is left out. Of a key that an
/// object gives twice the last value stands; `twice`, when given, learns the first such key of the outermost object.
Json readJson(std::string_view text, std::optional<std::string>* twice = nullptr);

/// A document that anyone could have written, read as far as it can be.
inline Json parseJson(std::string_view text)
{
    return readJson(readable(text));
}

/// The same for a document that should hold one text alone: anything else is not built, whatever its size.
std::optional<std::string> parseJsonText(std::string_view text);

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
