/// The level's side of the match-3 engine: it turns the board's events into moves, points, hits and house parts, and
/// decides when the board may run.
#pragma once

#include "level/concern.h"
#include "match3/game.h"

namespace level {

/// A reason for the board to wait. It runs again when none is left.
enum class Hold {
    /// Pieces burst or thaw. The first of them to finish ends the wait.
    burst,
    /// A chain is on its way to the dragon.
    hit,
    /// From a completed task until its part is placed.
    part,
    /// A magnet or a staff is at work.
    booster,
};

class Board : Concern {
public:
    explicit Board(LevelScene& level);

    /// Pause it through `hold` and `release` only.
    match3::Game game;

    /// Lets the pieces fall in, from behind the HUD's tube.
    void start();
    void hold(Hold reason);
    void release(Hold reason);
    bool held() const { return !holds_.empty(); }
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

    /// Whether three pieces of the element touch.
    bool offersChainOf(Element element) const;

private:
    match3::Params wiredParams();
    void onItemEvent(const match3::ItemEvent& event);
    void onSelected(match3::Item& piece, int index);
    void onUnselected(match3::Item& piece, int index);
    void onSuperItemEvent(const match3::SuperItemEvent& event);
    void onRemove(match3::Item& piece);
    void onCollectCombo(const match3::Items& pieces);
    void onScoreChange(const match3::TaskProgress& progress);
    void onCompleteTask();
    void onGameEnd(match3::GameEndEvent::Name name);

    void playChainNote(int delta_elm);
    void praise(int delta_elm);
    void clipAtTube();

    std::set<Hold> holds_;
    bool stuck_ = false;
};

} // namespace level
