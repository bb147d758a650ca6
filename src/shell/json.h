/// JSON for the files in the documents folder, which may hold anything. For the shell's own source files only.
#pragma once

#include <nlohmann/json.hpp>

namespace shell {

using Json = nlohmann::json;

/// Damaged text gives a value that is of no type. Nesting deep enough to exhaust the stack is cut off.
inline Json parseJson(const std::string& text)
{
    constexpr int deepest = 64;
    return Json::parse(
        text, [](int depth, auto, auto&) { return depth < deepest; }, false);
}

inline std::string jsonText(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace shell
