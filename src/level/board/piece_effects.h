/// What the pieces of the board do for show: they beat, dim, shake, glitter in a chain, burst and thaw.
#pragma once

#include "level/board/board.h"
#include "match3/item.h"

namespace level {

/// What the level knows about a piece, beyond the engine.
struct PieceMarks {
    /// Its glitter, while it is in a chain, in a scope or taken by a booster.
    Ref<Group> emit;
    /// Taken by the magnet, it does not burst. Struck by the staff, it bursts even under a dragon.
    bool magnetized = false, bewitched = false;
    bool dimmed = false;
    /// The scale to which a beat returns.
    double scaleB = 1;
    /// While it shakes: the serial of the piece that caused it, and where it stood.
    std::optional<int> _shaker;
    Vec _init_pos;
};

class PieceEffects : Concern {
public:
    using Item = match3::Item;
    /// Built before the board, which it first holds once play has begun.
    explicit PieceEffects(LevelScene& level);

    PieceMarks& marks(const Item& piece) { return marks_[piece.serial()]; }

    void transitionBeat(Item& piece);
    /// Glitter under the piece unless it has some, with a trail toward the piece before it in a chain.
    Group& addEmitter(const Item& piece, const Item* previous = nullptr);
    void removeEmitter(const Item& piece);

    /// Dims the elements of every other type.
    void dissolve(std::string_view keptType);
    void anti_dissolve();
    void setDimmed(Item& piece, bool dimmed);
    /// A tutorial's mask, or the dragon's copy of it, stands in its place.
    void setShown(Item& piece, bool shown) { piece.visible = shown; }
    /// The magnet draws it, and its glitter, to a point on the screen.
    void pull(Item& piece, Vec aim, Millis time);
    /// Shakes the obstacles that the piece would damage.
    void shiver(const Item& cause);
    /// Stops the shakes that the piece caused, or all.
    void anti_shiver(const Item* cause = nullptr);

    // Its parts in the level's events.

    /// Glitter, a beat and a shake; the other elements dim unless a booster is out.
    void drawn(Item& piece, int index);
    void undrawn(Item& piece, int index);
    /// The chain's dimming and shaking end.
    void collected();
    void remove(Item& piece);
    void pieceShown(const match3::ItemEvent& event);
    void superShown(const match3::SuperItemEvent& event);

private:
    void damage(Item& piece);
    void replaced(Item& piece);
    void inserted(Item& piece);
    std::vector<Item*> getDamageItemsAroundItem(const Item& piece) const;
    void burstElement(Item& piece);
    void burstObstacle(Item& piece);
    Sprite& burst(Item& piece, const std::string& artName, Millis time);
    void holdBoardFor(Millis time);

    /// Each burst or thaw takes it for its time; the first to finish ends it.
    BoardHold burst_;
    std::map<int, PieceMarks> marks_;
};

} // namespace level
