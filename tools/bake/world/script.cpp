/*
 * Runs a description by letting the first word of each line choose a command, which then takes its
 * arguments from the rest and must use them up.
 */
#include "bake/world/script.h"

#include <fmt/core.h>

namespace bake::world {

std::string Arguments::word()
{
    if (done())
        throw std::runtime_error("the line ends too soon");
    return words_[next_++];
}

std::vector<Vec> Arguments::points()
{
    std::vector<Vec> result;
    // Asks for two points whatever is left, so that a shorter line fails in word().
    while (result.size() < 2 || !done())
        result.push_back(point());
    return result;
}

void runScript(const Path& file, const Commands& commands)
{
    readLines(file, [&](const Words& line) {
        Arguments words(line);
        // The name is taken before the call, so the command starts at its first argument.
        lookUp(commands, words.word(), "command")(words);
        if (!words.done())
            throw std::runtime_error(fmt::format("\"{}\" is one word too many", words.word()));
    });
}

} // namespace bake::world
