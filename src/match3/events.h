/// The records that the game hands to its host's callbacks.
#pragma once

#include "match3/task.h"
#include "stage/ref.h"

#include <vector>

namespace match3 {

class Game;
class Item;

using Items = std::vector<stage::Ref<Item>>;

struct ItemEvent {
    enum class Name { move, selected, unselected, inserted, replaced, damage, remove };
    enum class Phase { none, began, ended };

    Name name;
    /// Only for `move`. Only new pieces report `began`.
    Phase phase;
    /// Only for `selected` and `unselected`: the position in the chain, from 1.
    int index;
    Game& game;
    Item& item;
};

struct CollectComboEvent {
    Game& game;
    /// The chain, then the scopes of its super pieces.
    Items items;
};

struct SuperItemEvent {
    enum class Name { activated, deactivated };

    Name name;
    Game& game;
    Item& super;
    /// Its scope; a deactivation names the same pieces as the activation did.
    Items items;
};

struct MixItemsEvent {
    Game& game;
};

struct ScoreChangeEvent {
    Game& game;
    /// The number of accepted chains.
    int move;
    /// Earned by the latest chain and since.
    double points;
    /// The type of the piece collected last, scopes aside.
    std::string comboType;
    double score;
    /// As it stands before this report's check of it.
    Task currentTask;
    TaskProgress taskProgress;
};

struct CompleteTaskEvent {
    Game& game;
    /// The task's id.
    int taskNumber;
};

struct GameEndEvent {
    /// `noCombos`: neither a shuffle nor a new deal can give the board a chain.
    enum class Name { movesOver, tasksPerformed, noCombos };

    Name name;
    Game& game;
};

} // namespace match3
