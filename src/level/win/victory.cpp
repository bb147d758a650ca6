#include "level/win/victory.h"

#include "level/level_scene.h"
#include "level/win/fireworks.h"

namespace level {

void Victory::show_win()
{
    state_.enter(LevelPhase::won);
    record();
    if (shell_.options_alternative)
        shell_.adverts.admob_hide();
    level_.boosters.hideBar();
    level_.dragons.retire();
    level_.house.reveal();
    // Empty by now, and on a phone it would lie over the finale.
    if (!isTablet)
        level_.hud.goals.goals_grp.tween(600ms).fadeTo(0);

    shell_.vorlaSoundsIns.music_play("level_win");
    level_.effects.addMiniTxt({W / 2, 40 * scl}, "Victory!", level_.effects.warmColor(), 48 * scl, 100);
    fireworks_ = level_.add<Fireworks>(shell_);
    level_.after(finale_.play(), [this] { convertLeftoverMoves(); });
}

/// At once, with the leftover moves counted in, so that nothing is lost if the game is closed during the show.
void Victory::record()
{
    const LevelStats& stats = state_.stats_obj;
    const int stars = starsFor(setup_, stats.scores + stats.moves * setup_.extra_move_points);
    recordWin(shell_.login_obj.items, setup_.house, stars);
    spendBoosters(shell_.login_obj);
    shell_.temp_obj.unlocked_house = setup_.house;
}

void Victory::convertLeftoverMoves()
{
    const int left = state_.stats_obj.moves;
    if (left == 0)
        openWindow();
    for (int number = 1; number <= left; ++number)
        level_.after(300ms + number * 100ms, [this, number] { convertMove(number); });
}

void Victory::convertMove(int number)
{
    const Hud& hud = level_.hud;
    level_.effects.addGlitter(layers_.fxLayer, hud.movesPosition())
        .tween(200ms + number * 10ms, Ease::inQuad)
        .moveTo(hud.score.tabloPosition())
        .then(50ms, Ease::inQuad)
        .fadeTo(0)
        .thenRemove();
    level_.addMoves(-1);
    level_.addPoints(setup_.extra_move_points, number);
    if (state_.stats_obj.moves == 0)
        openWindow();
}

void Victory::openWindow()
{
    window_.showWinWindow([this] {
        fireworks_.remove();
        // What still floats would stand frozen behind the window.
        for (Text* text : layers_.fxLayer.children<Text>())
            text->remove();
        state_._pause = true;
        level_.board.setVisible(false);
        level_.hud.slideAway();
    });
}

} // namespace level
