/// A developer's tool that plays the real game without a window.
#include "playtest/commands.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace playtest {
namespace {

// The options sit behind a shared pointer because this function returns before the command line is
// parsed: CLI11 fills the fields later, and the callback's copy of the pointer keeps them alive
// until then. The other add functions do the same.
void addLevels(CLI::App& tool, int& exitCode)
{
    const auto options = std::make_shared<LevelsOptions>();
    CLI::App& command = *tool.add_subcommand("levels", "Measure how hard each level is");
    command.add_option("--runs", options->runs, "Attempts at each level")->check(CLI::Range(1, 100'000));
    command.add_option("--seed", options->seed, "The seed of each level's first attempt");
    command.add_option("--only", options->only, "Only these houses, as in v7,c3")->delimiter(',');
    command.add_option("--tables", options->tables, "Play from the houses.tsv and prms.tsv in this folder")
        ->check(CLI::ExistingDirectory);
    command.add_flag("--each", options->each, "Print every attempt instead of the means");
    // Runs during the parse, once the fields are filled in. The result goes out through exitCode,
    // held by reference, so that variable has to outlive the parse.
    command.callback([options, &exitCode] { exitCode = levels(*options); });
}

void addCampaign(CLI::App& tool, int& exitCode)
{
    // The 1 stands when no --seed is given.
    const auto seed = std::make_shared<std::uint64_t>(1);
    CLI::App& command = *tool.add_subcommand("campaign", "Play a new profile from the splash to the last house");
    command.add_option("--seed", *seed, "The same seed plays the same game");
    command.callback([seed, &exitCode] { exitCode = campaign(*seed); });
}

void addMonkey(CLI::App& tool, int& exitCode)
{
    const auto options = std::make_shared<MonkeyOptions>();
    CLI::App& command = *tool.add_subcommand("monkey", "Mix fair play with abuse, and look for what breaks");
    command.add_option("--seeds", options->seeds, "Games of ten minutes each")->check(CLI::Range(1, 1'000'000));
    command.add_option("--first", options->first, "The seed of the first game; the others count up from it");
    command.callback([options, &exitCode] { exitCode = monkey(*options); });
}

void addShots(CLI::App& tool, int& exitCode)
{
    const auto folder = std::make_shared<std::string>(), only = std::make_shared<std::string>();
    CLI::App& command = *tool.add_subcommand("shots", "Photograph every screen at four content sizes");
    command.add_option("DIR", *folder, "Where the pictures go")->required();
    command.add_option("--only", *only, "Only the stories whose names contain this, as in window or tutorial");
    command.callback([folder, only, &exitCode] { exitCode = shots(*folder, *only); });
}

void addBench(CLI::App& tool, int& exitCode)
{
    const auto probe = std::make_shared<std::string>(), only = std::make_shared<std::string>();
    CLI::App& command = *tool.add_subcommand("bench", "Measure frames, loading and memory with the real renderer");
    // Another word is refused at the parse, so a new part of the benchmark can be chosen only once
    // it is listed here.
    command.add_option("--only", *only, "Only one part: frames, loading, textures, memory, idle or documents")
        ->check(CLI::IsMember({"frames", "loading", "textures", "memory", "idle", "documents"}));
    command.add_option("--probe", *probe)->group("");
    command.callback([probe, only, &exitCode] { exitCode = benchmark(*probe, *only); });
}

} // namespace
} // namespace playtest

int main(int argc, char** argv)
try {
    int exitCode = 0;
    CLI::App tool("Plays Skarvel without a window, through touches alone.");
    // Exactly one command must be named, so at most one callback sets exitCode.
    tool.require_subcommand(1);
    playtest::addLevels(tool, exitCode);
    playtest::addCampaign(tool, exitCode);
    playtest::addMonkey(tool, exitCode);
    playtest::addShots(tool, exitCode);
    playtest::addBench(tool, exitCode);
    // The macro wraps the parse, and with it the chosen command. A parse error or --help is
    // answered here and returned as the exit code; other exceptions from a command pass through to
    // the handler below.
    CLI11_PARSE(tool, argc, argv);
    return exitCode;
} catch (const std::exception& error) {
    // The function-level try also covers setting up the commands. A failure ends with 1, so
    // scripts can tell it from a clean 0.
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
