/// Everything that a host tells a game when it builds one.
#pragma once

#include "match3/cell.h"
#include "match3/events.h"
#include "match3/types.h"
#include "stage/geometry.h"

#include <functional>

namespace match3 {

/// Both lists go by element, in the order of `comboItems`.
struct Awards {
    /// For each piece.
    std::vector<double> value{};
    /// On top, by the length of the chain.
    std::vector<std::map<int, double>> bonus{};
};

struct Params {
    int gridWidth = 0, gridHeight = 0;
    /// Where `start` puts the field.
    double xpos = 0, ypos = 0;

    int cellSize = 0, itemSize = 0;
    /// One for each row, or any of them with `randomBgImage`. Without pictures, cells are plain squares.
    std::vector<std::string> cellImage;
    bool randomBgImage = false;
    stage::Color cellColor, borderColor;
    double borderWidth = 1;
    Cells transparentCells;

    std::vector<ElementType> comboItems;
    /// In the order of their elements.
    std::vector<SuperType> superItems;
    /// Obstacles that can come as new pieces.
    std::vector<ObstacleType> noComboItems;
    /// Obstacles that never do.
    std::vector<ObstacleType> additionalItems;

    /// Start pieces, by type name or super name.
    std::map<std::string, Cells> initPlaces;
    /// The shares of new pieces by type name, 1 in all. Without any, all types are equally likely.
    std::map<std::string, double> probability;
    /// With fewer groups of three than this, the board is shuffled.
    int minAvailableCombos = 0;
    int maxAvailableMoves = 0;
    /// From this length on, a chain without a super piece leaves one behind.
    int comboToSuper = 0;
    Awards awards;
    std::vector<Task> tasks;

    /// Any may be left out, and any may call the game.
    std::function<void(const ItemEvent&)> onItemEvent;
    std::function<void(const CollectComboEvent&)> onCollectCombo;
    std::function<void(const SuperItemEvent&)> onSuperItemEvent;
    std::function<void(const MixItemsEvent&)> onMixItems;
    std::function<void(const ScoreChangeEvent&)> onScoreChange;
    std::function<void(const CompleteTaskEvent&)> onCompleteTask;
    std::function<void(const GameEndEvent&)> onGameEnd;

    bool debugMode = false;
    /// Shuffles after every chain that is too short.
    bool debugMixItems = false;
};

} // namespace match3
