/// What the player has to collect, and how far they have come.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace match3 {

/// By type name.
using Counts = std::map<std::string, int>;

/// When it lists items, they alone decide.
struct Task {
    std::optional<double> score{};
    Counts items{};
    /// Its position among the game's tasks, from 1; the engine sets it.
    int id = 0;
};

/// Has a score when the task has one, and a count for each of the task's items.
struct TaskProgress {
    std::optional<double> score;
    Counts items;
};

} // namespace match3
