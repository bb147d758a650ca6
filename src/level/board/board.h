/// The level's side of the match-3 engine: it raises the engine's events as the level's own, counts the moves and
/// points of a chain, and decides when the board may run.
#pragma once

#include "level/concern.h"
#include "match3/game.h"

namespace level {

/// A reason for the board to wait, each held by one owner through a `BoardHold`. It runs again when none is held.
enum class Hold {
    /// `PieceEffects`: pieces burst or thaw. The first of them to finish ends the wait.
    burst,
    /// `Dragons`: a chain is on its way to the dragon, until the shade over the board has faded out again.
    hit,
    /// `House`: from a completed task until its part is placed.
    part,
    /// The magnet or staff at work (`M3Consumable`), from the piece it takes until the pieces are collected.
    booster,
};

class Board;

/// One pause of the board, owned by the concern that needs it. It holds from `take` until `end`, or until the object
/// goes, so no lost event or early teardown can leave the board held.
class BoardHold {
public:
    /// The board need not be built yet; it is first used by `take`.
    BoardHold(Board& board, Hold reason) : board_(board), reason_(reason) {}
    ~BoardHold() { end(); }
    BoardHold(const BoardHold&) = delete;
    BoardHold& operator=(const BoardHold&) = delete;

    /// Taking it again while it holds pauses the board once more, and still one `end` frees it.
    void take();
    void end();
    bool taken() const { return taken_; }
    Hold reason() const { return reason_; }

private:
    friend class Board;

    Board& board_;
    const Hold reason_;
    bool taken_ = false;
};

class Board : Concern {
public:
    explicit Board(LevelScene& level);
    /// Forgets the holds that outlive it, so that none of them reaches it.
    ~Board();

    /// Pause it through a `BoardHold` only.
    match3::Game game;

    /// Lets the pieces fall in, from behind the HUD's tube.
    void start();
    /// The level is going: the board stops for good, and lets go of its holds without running again.
    void close();
    bool held() const { return !holds_.empty(); }
    bool heldFor(Hold reason) const;
    /// No shuffle can give it a chain any more.
    bool stuck() const { return stuck_; }
    /// A window hides the board while it covers it.
    void setVisible(bool visible) { layers_.board.visible = visible; }
    bool visible() const { return layers_.board.visible; }

    /// These are all on the screen.
    Vec centre() const { return game.field.position(); }
    Vec cellToScreen(match3::Cell cell) const;
    Vec boardToScreen(const match3::Item& piece) const { return piece.contentPosition(); }
    bool covers(Vec point) const;

    // Its own parts in the level's events.

    /// Each piece of the chain sounds a higher note.
    void noteDrawn(int index);
    void noteUndrawn(int index);
    /// The move is counted, and the chain scores, by its damage to the living dragon if there is one.
    void countMove(const match3::Items& pieces);
    /// A frozen piece is kept, and thaws into its element.
    void thaw(match3::Item& piece);
    void recordProgress(const match3::TaskProgress& progress);

private:
    friend class BoardHold;

    void hold(BoardHold& hold);
    void release(BoardHold& hold);
    void detachHolds();

    match3::Params wiredParams();
    void onItemEvent(const match3::ItemEvent& event);
    void onGameEnd(match3::GameEndEvent::Name name);

    void playChainNote(int delta_elm);
    void praise(int delta_elm);
    void clipAtTube();

    /// The holds taken, each once.
    std::vector<BoardHold*> holds_;
    bool stuck_ = false;
};

} // namespace level
