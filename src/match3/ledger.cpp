/*
 * Counts moves and points and measures the pieces collected against the first task in the queue.
 * Each record feeds three sums at once: the whole score, the current move and the haul toward the
 * task. `beginMove` clears only the second and `completeTask` only the third, so a task can span
 * many moves.
 */
#include "match3/ledger.h"

namespace match3 {

double simplePoints(const Awards& awards, const Kinds& pieces)
{
    double points = 0;
    // With values {10, 20}, two pieces of type 1 and one of type 2 make 40. A list that is not
    // empty needs an entry for every element type.
    for (const ItemParams* piece : pieces)
        if (piece->isElement() && !awards.value.empty())
            points += awards.value[piece->typeId - 1];
    return points;
}

double bonusPoints(const Awards& awards, const Kinds& chain)
{
    if (awards.bonus.empty())
        return 0;
    // The first piece names the element, so the chain must not be empty. The length has to match
    // exactly: with bonuses for 4 and 6, a chain of 5 gets none.
    const auto& byLength = awards.bonus[chain.front()->typeId - 1];
    const auto bonus = byLength.find(static_cast<int>(chain.size()));
    return bonus == byLength.end() ? 0 : bonus->second;
}

Ledger::Ledger(std::vector<Task> tasks) : tasks_(std::move(tasks))
{
    int id = 0;
    // Numbered before the queue copies them, so that the copies carry their ids.
    for (Task& task : tasks_)
        task.id = ++id;
    tasks_queue_.assign(tasks_.begin(), tasks_.end());
}

void Ledger::beginMove()
{
    ++moves_;
    move_ = {};
}

void Ledger::recordItems(const Kinds& pieces, double points)
{
    updateStats(pieces, points);
    move_.comboType = pieces.back()->type;
}

void Ledger::updateStats(const Kinds& pieces, double points)
{
    score_ += points;
    move_.earned_points += points;
    towardTask_.points += points;
    for (const ItemParams* piece : pieces)
        ++towardTask_.items[piece->type];
}

TaskProgress Ledger::taskProgress() const
{
    TaskProgress progress;
    if (currentTask().score)
        progress.score = towardTask_.points;
    // Every item of the task gets an entry, 0 if none was collected; `taskDone` relies on this
    // when it calls `at`.
    for (const auto& [type, need] : currentTask().items)
        progress.items[type] = towardTask_.items.contains(type) ? towardTask_.items.at(type) : 0;
    return progress;
}

bool Ledger::taskDone() const
{
    const Task& task = currentTask();
    // An absent score compares as less than 0, so a task with neither items nor a score is never
    // done.
    if (task.items.empty())
        return task.score > 0 && towardTask_.points >= task.score;
    const Counts collected = taskProgress().items;
    return std::ranges::all_of(task.items, [&](const auto& need) { return collected.at(need.first) >= need.second; });
}

std::optional<int> Ledger::completeTask()
{
    if (!taskDone())
        return std::nullopt;
    // Read before the pop, which destroys the task it belongs to.
    const int id = currentTask().id;
    tasks_queue_.pop_front();
    towardTask_ = {};
    return id;
}

void Ledger::resetTask(int id)
{
    if (id < 1 || id > std::ssize(tasks_))
        return;
    // What was collected while no task was waiting does not count toward this one. With others
    // still queued, the first keeps its progress.
    if (tasks_queue_.empty())
        towardTask_ = {};
    tasks_queue_.push_back(tasks_[id - 1]);
}

} // namespace match3
