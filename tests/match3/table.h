/// A game on a stage without a window, played by touch, with a log of all that it reports.
#pragma once

#include "headless/host.h"
#include "match3/boards.h"
#include "match3/game.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <utility>

namespace match3::test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Name = ItemEvent::Name;

class Table {
public:
    /// Starts the game and lets it settle. Callbacks in the parameters run after the log's own.
    explicit Table(Params params, std::uint64_t seed = 1)
        : host({720, 1280}, seed), game(host.stage.root(), host.console, logged(std::move(params)))
    {
        // The scale makes screen and field coordinates differ, so a touch that is not converted
        // would miss its cell.
        game.field.setScale(3);
        game.start();
        settle();
        log_.clear();
    }
    explicit Table(const Rows& rows) : Table(paramsFor(rows)) {}

    Item& at(Cell cell) const { return *game.getItem(cell.col, cell.row); }
    Rows rows() const
    {
        // A cell without a piece becomes a null entry, so boards can also be read while pieces are
        // falling.
        return rowsOf(game.gridWidth, game.gridHeight, [this](Cell cell) -> const ItemParams* {
            return game.getItem(cell.col, cell.row) ? &at(cell).props() : nullptr;
        });
    }
    std::vector<Item*> shown() const { return game.field.descendants<Item>(); }
    int exposed() const
    {
        return std::ranges::count_if(shown(), [](const Item* item) { return item->props().exposed; });
    }

    /// Where a cell is on the screen, worked out from the field's box alone.
    stage::Vec point(Cell cell) const
    {
        const stage::Box box = *game.field.bounds();
        // The cell {1, 1} is 16.5 from the left edge and 43.5 from the top, and each further cell
        // adds 29. No piece is asked for its place, so tests can check the pieces against this.
        return game.field.localToContent({box.left + 16.5 + 29 * (cell.col - 1), box.top + 14.5 + 29 * cell.row});
    }
    void draw(const std::vector<Cell>& cells)
    {
        // The first cell is pressed and then slid to as well, which leaves the finger where it is.
        // With cells far apart in the list, the slide also takes in the pieces between them.
        host.press(finger_ = point(cells.front()));
        for (const Cell cell : cells)
            slide(cell);
    }
    void slide(Cell cell) { host.slide(finger_ = point(cell)); }
    void lift() { host.lift(finger_); }
    void drag(const std::vector<Cell>& cells) { draw(cells), lift(); }
    void play(const std::vector<Cell>& cells) { drag(cells), settle(); }
    void settle()
    {
        // A failed ASSERT returns from this function alone. The calling test goes on with a board
        // that is still moving, so later failures may stem from this one.
        ASSERT_TRUE(host.waitUntil([this] { return game.ready(); })) << testing::PrintToString(rows());
    }

    /// What was reported since the last look, moves aside.
    std::vector<std::string> log() { return std::exchange(log_, {}); }

private:
    template <class Event>
    void listen(std::function<void(const Event&)>& callback, auto describe)
    {
        // The copy in own is made before the new function is assigned, so it holds the level's
        // callback and not this wrapper.
        callback = [this, describe, own = callback](const Event& event) {
            if (const std::string line = describe(event); !line.empty())
                log_.push_back(line);
            // Parameters may come without a callback, and calling an empty std::function throws.
            if (own)
                own(event);
        };
    }

    // Writing the line before calling the level's own callback keeps the log in order: whatever
    // that callback sets off is logged after the event that caused it.
    Params logged(Params params)
    {
        listen(params.onItemEvent, [](const ItemEvent& event) {
            // Indexed by the enumerator's value, so the order must match ItemEvent::Name. The
            // blank entry is for moves, which return before it is read. The index is printed only
            // when it is not 0, giving "selected c1" but "remove c".
            constexpr const char* names[]{"", "selected", "unselected", "inserted", "replaced", "damage", "remove"};
            if (event.name == Name::move)
                return std::string();
            return fmt::format("{} {}{}", names[static_cast<int>(event.name)], letterOf(&event.item.props()),
                               event.index ? std::to_string(event.index) : "");
        });
        listen(params.onCollectCombo, [](const auto& event) { return "collect " + letters(event.items); });
        listen(params.onSuperItemEvent, [](const SuperItemEvent& event) {
            return (event.name == SuperItemEvent::Name::activated ? "activated " : "deactivated ") +
                   letters(event.items);
        });
        listen(params.onMixItems, [](const auto&) { return "mix"; });
        listen(params.onScoreChange, [](const auto& event) { return fmt::format("score {}", event.score); });
        listen(params.onCompleteTask, [](const auto& event) { return fmt::format("task {}", event.taskNumber); });
        listen(params.onGameEnd, [](const GameEndEvent& event) {
            // This list too must follow the order of its enumerators.
            constexpr const char* names[]{"movesOver", "tasksPerformed", "noCombos"};
            return names[static_cast<int>(event.name)];
        });
        return params;
    }

    static std::string letters(const Items& items)
    {
        std::string text;
        for (const auto& item : items)
            text += letterOf(&item->props());
        return text;
    }

    // Comes before the game in declaration order, so it exists by the time the game is built with
    // callbacks that write to it, and it outlives the game.
    std::vector<std::string> log_;
    stage::Vec finger_;

public:
    // The game is built on this host's stage and console, so the host has to be declared first and
    // destroyed last.
    headless::Host host;
    Game game;
};

/// Hooks for `onItemEvent`, as a level has them.
inline void thaw(const ItemEvent& event)
{
    // The removal must be called off before the ice can be replaced, as a piece on its way out
    // does not accept a replacement. If it cannot be called off, nothing is put in.
    if (event.name == Name::remove && event.item.props().type == "freeze_crystal" &&
        event.game.cancelItemDeletion(event.item))
        event.game.replaceItem(event.item, "crystal");
}

// Pauses do not add up, so of two that overlap the first timer to run out resumes the game: 900 ms
// joined by 300 ms ends with the shorter one.
inline void pauseFor(Game& game, stage::Millis time)
{
    game.pause();
    game.field.after(time, [&game] { game.resume(); });
}

} // namespace match3::test
