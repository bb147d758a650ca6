/// The tool's subcommands, one in each file. Each gives the program's exit code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

struct LevelsOptions {
    int runs = 100;
    /// Of each level's first run; the others count up from it.
    std::uint64_t seed = 1;
    /// House ids. Without any, all are played.
    std::vector<std::string> only;
    /// A folder whose "houses.tsv" and "prms.tsv" stand in for the baked ones.
    std::filesystem::path tables;
    /// A line for each run instead of one for each level.
    bool each = false;
};

/// Plays each level many times, without boosters or bought moves, and prints how it went.
int levels(const LevelsOptions& options);

/// Takes a new profile from the splash to the last house.
int campaign(std::uint64_t seed);

struct MonkeyOptions {
    int seeds = 100;
    std::uint64_t first = 1;
};

/// Abuses one game for each seed, and prints the seeds of those that break.
int monkey(const MonkeyOptions& options);

/// Photographs every screen at each content size, a folder for each. Plays the stories whose names contain `only`.
int shots(const std::filesystem::path& folder, const std::string& only);

/// Prints the game's speed and memory beside their targets, or only the part named by `only`. With a probe's name, it
/// is one of the benchmark's own child processes.
int benchmark(const std::string& probe, const std::string& only);

} // namespace playtest
