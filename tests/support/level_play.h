/// Playing a level through touches alone, on the shipped houses or on a board that the story lays out.
#pragma once

#include "level/level_scene.h"
#include "support/board_legend.h"
#include "support/game_rig.h"

#include <fmt/format.h>

namespace support {

using Chain = std::vector<match3::Cell>;
/// Values by the name of their row.
using Rows = std::map<std::string, std::string>;

/// The rows that deal this board, written in the legend of `support/board_legend.h` (a level has no boot). Every row of
/// start pieces is given, so the house's own start pieces are gone.
inline Rows boardRows(const std::vector<std::string>& picture)
{
    std::map<std::string, std::string> rowOf{{"empty", "empty"}, {"wood", "wood"}, {"brick", "brick"}};
    for (const Element element : elements) {
        const std::string name = nameOf(element);
        rowOf[name] = name;
        rowOf["super_" + name] = name + "_scroll";
        rowOf["freeze_" + name] = "freeze_" + name;
    }
    Rows rows;
    for (const auto& [piece, row] : rowOf)
        rows[row + "_cells"];
    for (std::size_t row = 0; row < picture.size(); ++row)
        for (std::size_t col = 0; col < picture[row].size(); ++col)
            if (const char letter = picture[row][col]; letter != '.')
                rows.at(rowOf.at(boardLegend.at(letter)) + "_cells") += fmt::format("{};{}_", col + 1, row + 1);
    return rows;
}

struct LevelRig : GameRig {
    using GameRig::GameRig;

    level::LevelScene& level() { return *Ref(scene<level::LevelScene>()); }
    level::LevelStats& stats() { return level().state.stats_obj; }

    /// Gives one house other values in the shipped table; an empty one leaves its cell blank. Before the launch only.
    void setRows(int levelNumber, const Rows& rows)
    {
        std::string table;
        for (const std::string& line : string_split(files.read("data/houses.tsv"), '\n')) {
            std::vector<std::string> cells = string_split(line, '\t');
            cells.resize(levelCount + 1);
            if (const auto row = rows.find(cells[0]); row != rows.end())
                cells[levelNumber] = row->second;
            table += fmt::format("{}\n", fmt::join(cells, "\t"));
        }
        files.replaced["data/houses.tsv"] = table;
    }

    /// No finger shows, and no mask.
    void skipTutorials()
    {
        if (!app)
            launchToTitle();
        for (const char* lesson :
             {"3elm_tutor", "part_tutor", "drake_showed", "magnet_showed", "mstick_showed", "robot_showed"})
            profile().items[lesson] = 1;
    }

    /// Enters the level, and waits until its pieces have fallen in and its house has flown apart.
    void startLevel(int levelNumber)
    {
        enterLevel(levelNumber);
        wait(2s);
        settle();
    }

    Vec cellToScreen(match3::Cell cell) { return level().board.cellToScreen(cell); }
    /// Empty for a cell without a piece.
    std::string typeAt(match3::Cell cell)
    {
        const match3::Item* piece = level().board.game.getItem(cell.col, cell.row);
        return piece ? piece->props().type : "";
    }

    /// Draws the chain and keeps the finger down.
    void drawChain(const Chain& chain)
    {
        press(cellToScreen(chain.front()));
        for (const match3::Cell cell : chain)
            slide(cellToScreen(cell));
    }
    /// Draws and releases it; no time passes.
    void dragChain(const Chain& chain)
    {
        drawChain(chain);
        lift(cellToScreen(chain.back()));
    }
    void playChain(const Chain& chain)
    {
        dragChain(chain);
        settle();
    }

    /// The chains of that type that the board offers, as `match3::chainsOf` finds them.
    std::vector<Chain> chainsOf(std::string_view type, std::size_t longest)
    {
        return level().board.game.chainsOf(type, longest);
    }

    /// The longest of them; empty when there is none.
    Chain findChain(std::string_view type, std::size_t longest = 12)
    {
        const std::vector<Chain> chains = chainsOf(type, longest);
        return chains.empty() ? Chain{} : std::ranges::max(chains, {}, &Chain::size);
    }

    /// The chain that brings the round in play furthest; empty when none was found.
    Chain bestChain()
    {
        Chain best;
        int bestWorth = 0;
        for (const Element element : elements) {
            const Chain chain = findChain(nameOf(element));
            const int length = static_cast<int>(chain.size());
            const int worth = length + 10 * std::min(length, level().state.round()->missing(element));
            if (worth > bestWorth)
                best = chain, bestWorth = worth;
        }
        return best;
    }

    /// A part waits on the board, and a finger can take it.
    bool partReady() { return level().house.part() && level().house.getNearestItem(level().house.part()->position()); }
    /// Waits until the level wants something of the player: a chain, a part, or a choice in a window.
    bool settle()
    {
        return waitUntil([this] {
            return level().awaitsChain() || partReady() || level().windows.open() || level().state.decided();
        });
    }

    /// Drags the waiting part to its slot, or so far beside it.
    void placePart(Vec miss = {})
    {
        const level::HousePart& part = *Ref(level().house.part());
        drag({part.position(), level().house.fingerFor(part.slot + miss)});
    }

    /// Places the waiting part, or else plays the best chain.
    void playStep()
    {
        if (partReady())
            placePart();
        else if (const Chain chain = bestChain(); !chain.empty())
            dragChain(chain);
        frames(1);
        settle();
    }

    /// Opens the bag and taps the booster.
    void take(Booster booster)
    {
        tapButton("bag");
        wait(300ms);
        tap(level().boosters.placeOf(booster));
        wait(1s);
    }
    /// Picks the piece for the magnet or the staff that is out.
    void useOn(match3::Cell cell)
    {
        tap(cellToScreen(cell));
        settle();
    }

    /// False when no button of that name can be hit now.
    bool tapButton(std::string_view name)
    {
        const ui::ScreenButton* button = level().buttons.named(name);
        if (button)
            tap(button->centre());
        return button != nullptr;
    }
};

} // namespace support
