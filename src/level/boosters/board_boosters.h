/// The two boosters that work on the board. Each hovers over the house until the player picks a piece for it.
#pragma once

#include "level/board/board.h"
#include "match3/item.h"

namespace level {

class M3Consumable : public Group, protected Concern {
public:
    /// Holds the board until the pieces are taken, and then goes.
    virtual void actOn(match3::Item& piece) = 0;
    /// It is of no use any more.
    void withdraw();

protected:
    M3Consumable(LevelScene& level, Booster kind);

    void begin(const std::string& sound, Millis coverStays);
    void highlightItems(const match3::Items& pieces);
    /// They count for the task, but cost no move and score nothing.
    void collect(const match3::Items& pieces);

private:
    void addCover();
    void shake();
    void hideNoComboItems();
    void showAllItems();

    /// From the piece it takes until the pieces are collected, or until it goes.
    BoardHold hold_;
    Ref<Rect> cover_;
    Handle dimming_;
};

/// Pulls every piece of one element off the board.
class Magnet : public M3Consumable {
public:
    explicit Magnet(LevelScene& level) : M3Consumable(level, Booster::magnet) {}

    void actOn(match3::Item& piece) override { attract(piece); }

private:
    void attract(match3::Item& piece);
};

/// Strikes a piece and its eight neighbours with lightning.
class MagicStick : public M3Consumable {
public:
    explicit MagicStick(LevelScene& level) : M3Consumable(level, Booster::mstick) {}

    void actOn(match3::Item& piece) override { conjure(piece); }

private:
    void conjure(match3::Item& piece);
    match3::Items getEnvironment(const match3::Item& piece) const;
    void strike(const match3::Items& pieces, Vec aim);
};

} // namespace level
