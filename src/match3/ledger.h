/// The bookkeeping of a game: moves, points, and the queue of tasks with the progress of the first.
#pragma once

#include "match3/params.h"

#include <deque>

namespace match3 {

using Kinds = std::vector<const ItemParams*>;

/// Obstacles score nothing.
double simplePoints(const Awards& awards, const Kinds& pieces);
/// What a chain earns on top of its simple points.
double bonusPoints(const Awards& awards, const Kinds& chain);

class Ledger {
public:
    /// Numbers the tasks, and queues them all.
    explicit Ledger(std::vector<Task> tasks);

    /// A chain was accepted. Its move lasts until the next one is.
    void beginMove();
    void updateStats(const Kinds& pieces, double points);
    /// The same for a chain, or for pieces removed outside one, which unlike a scope also name the move's type.
    void recordItems(const Kinds& pieces, double points);

    int moves() const { return moves_; }
    double score() const { return score_; }
    double movePoints() const { return move_.earned_points; }
    const std::string& comboType() const { return move_.comboType; }

    bool hasTask() const { return !tasks_queue_.empty(); }
    const Task& currentTask() const { return tasks_queue_.front(); }
    TaskProgress taskProgress() const;
    /// Takes the current task off the queue when it is done, and answers its id. What is recorded after it, even in the
    /// same move, counts toward the next task: a booster used right after a completed task is not wasted.
    std::optional<int> completeTask();
    void resetTask(int id);

private:
    struct Move {
        double earned_points = 0;
        std::string comboType;
    };
    struct Haul {
        double points = 0;
        Counts items;
    };

    bool taskDone() const;

    std::vector<Task> tasks_;
    std::deque<Task> tasks_queue_;
    int moves_ = 0;
    double score_ = 0;
    Move move_;
    Haul towardTask_;
};

} // namespace match3
