/// What the descriptions of houses, scenery, dragons and sounds have in common: lines, words, numbers and names.
#pragma once

#include "bake/core/files.h"
#include "bake/core/geometry.h"

#include <functional>
#include <map>

namespace bake {

using Words = std::vector<std::string>;

/// Splits a line at its spaces, except those between double quotes.
Words wordsOf(std::string_view line);
/// The pieces between separators, without empty ones.
Words split(std::string_view text, char separator);

/// The number that is the whole of `text`; throws otherwise.
double parseNumber(std::string_view text);
/// From "x,y".
Vec parsePoint(std::string_view text);

/// Hands `read` the words of each line that has any. A remark is a line that begins with "#", or whatever follows "//".
/// What `read` throws is thrown on with the file's name and the line.
void readLines(const Path& file, const std::function<void(const Words&)>& read);

template <typename T>
using Named = std::map<std::string, T, std::less<>>;

[[noreturn]] void throwUnknown(std::string_view what, std::string_view name, const Words& known);

/// The entry of that name; throws an error that lists the names there are.
template <typename T>
const T& lookUp(const Named<T>& table, std::string_view name, std::string_view what)
{
    if (const auto entry = table.find(name); entry != table.end())
        return entry->second;
    Words known;
    for (const auto& entry : table)
        known.push_back(entry.first);
    throwUnknown(what, name, known);
}

} // namespace bake
