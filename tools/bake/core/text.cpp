/*
 * Reads the line-based text formats. readLines() strips remarks, has wordsOf() split what is left,
 * and gives the words to a callback that interprets them. The parsing helpers throw runtime errors
 * that carry no position; when called from such a callback, they get the file and line added by
 * readLines().
 */
#include "bake/core/text.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace bake {
namespace {

/// A remark's "//" begins a word, and so is not mistaken for two braces in a wall's "frame=//".
std::string_view withoutRemark(std::string_view line)
{
    // On a blank line the search gives npos, and the minimum turns that into the line's length.
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
    return line.starts_with('#') || line.starts_with("//") ? "" : line.substr(0, line.find(" //"));
}

} // namespace

Words wordsOf(std::string_view line)
{
    // Every space outside quotes starts a new word, so runs of spaces leave empty ones, which are
    // erased at the end. Quotes may stand inside a word: a="b c" becomes a=b c.
    Words words(1);
    bool quoted = false;
    for (const char letter : line) {
        if (letter == '"')
            quoted = !quoted;
        else if (quoted || !std::isspace(static_cast<unsigned char>(letter)))
            words.back() += letter;
        else
            words.emplace_back();
    }
    if (quoted)
        throw std::runtime_error("a quote is not closed");
    std::erase(words, "");
    return words;
}

Words split(std::string_view text, char separator)
{
    Words words;
    std::istringstream stream{std::string(text)};
    for (std::string word; std::getline(stream, word, separator);)
        if (!word.empty())
            words.push_back(word);
    return words;
}

double parseNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" fails because parsing stops early, and "inf" because it parses but is not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return value;
}

Vec parsePoint(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == text.npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a point like 40,120", text));
    return {parseNumber(text.substr(0, comma)), parseNumber(text.substr(comma + 1))};
}

void readLines(const Path& file, const std::function<void(const Words&)>& read)
{
    std::istringstream lines(readFile(file));
    int number = 1;
    try {
        // The number rises only after a line is handled, so an error names the line that caused
        // it. Blank lines and remarks count too.
        for (std::string line; std::getline(lines, line); ++number)
            if (const Words words = wordsOf(withoutRemark(line)); !words.empty())
                read(words);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
}

void throwUnknown(std::string_view what, std::string_view name, const Words& known)
{
    throw std::runtime_error(fmt::format("there is no {} \"{}\"; there are: {}", what, name, fmt::join(known, " ")));
}

} // namespace bake
