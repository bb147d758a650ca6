#include "bake/world/script.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace bake::world {
namespace {

double toNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return value;
}

void runLine(Words words, const Commands& commands)
{
    if (words.done())
        return;
    const std::string name = words.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    command->second(words);
    if (!words.done())
        throw std::runtime_error(fmt::format("\"{}\" is one word too many", words.word()));
}

} // namespace

Words::Words(const std::string& line)
{
    std::istringstream stream(line.substr(0, line.find("//")));
    for (std::string word; stream >> word;)
        words_.push_back(word);
}

std::string Words::word()
{
    if (done())
        throw std::runtime_error("the line ends too soon");
    return words_[next_++];
}

double Words::number()
{
    return toNumber(word());
}

Vec Words::point()
{
    const std::string text = word();
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a point like 120,45", text));
    return {toNumber(text.substr(0, comma)), toNumber(text.substr(comma + 1))};
}

std::vector<Vec> Words::points()
{
    std::vector<Vec> result;
    while (result.size() < 2 || !done())
        result.push_back(point());
    return result;
}

void runScript(const Path& file, const Commands& commands)
{
    std::istringstream text(readFile(file));
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            runLine(Words(line), commands);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
}

} // namespace bake::world
