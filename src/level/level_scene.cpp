/*
 * Joins the level's concerns: it reads the setup, wires the events to their listeners, starts the
 * board and then drives the frames. `listen` is the one place here that ties an event to its
 * reactions, so the concerns need not call one another for these. `screenFrame` steps the concerns
 * and lets `judge` decide whether the level has ended. Moves and points change in `state` first
 * and are then shown by the HUD.
 */
#include "level/level_scene.h"

#include <fmt/core.h>

#include <utility>

namespace level {
namespace {

LevelSetup beginLevel(Shell& shell)
{
    const HouseId house = shell.login_obj.cur_loc;
    // Sent before the setup is read, so a level whose rows turn out to be broken has still been
    // reported as started.
    shell.platform.analytics.event("level", fmt::format("{} {}", nameOf(house.loc), house.lvl), "start");
    return readSetup(shell.data_obj, house, shell.options_cheats);
}

} // namespace

LevelScene::LevelScene(Shell& shell, art::ArtRegistry& game_art)
    : Scene(shell.stage),
      shell(shell),
      game_art(game_art),
      setup(beginLevel(shell)),
      state(setup),
      layers(*this, shell.scl / 3)
{
    // Before the board starts, so that whatever it raises from then on is heard.
    listen();
    board.start();
    onFrame([this] { screenFrame(); });
    if (shell.options_alternative)
        shell.adverts.admob_show();
    // Last, so that a level refunded for a broken file gives nothing.
    grantGift(shell.login_obj, setup.house, shell.options_alternative);
    // After the gift, so a tutorial about a booster finds it in the profile.
    tutorials.start();
}

LevelScene::~LevelScene()
{
    board.close();
}

std::vector<FilePath> LevelScene::largePictures(HouseId house)
{
    // The last path is the picture that the HUD puts above its tube; the two must be kept the
    // same.
    return {house.picture("house.png"), house.picture("setka.png"), house.picture("aparts.png"),
            "image/" + nameOf(house.loc) + ".jpg"};
}

/// Every reaction to the level's events, each list in the order in which it runs.
void LevelScene::listen()
{
    using match3::Item;
    events.drawn.listen([this](Item& piece, int index) { pieceEffects.drawn(piece, index); });
    events.drawn.listen([this](Item&, int index) { board.noteDrawn(index); });
    events.drawn.listen([this](Item&, int) { hint.removeDrakeHint(); });
    events.drawn.listen([this](Item&, int) {
        tutorials.changeFingerTutor(0);
        tutorials.changeElemsTutor(0);
    });
    events.drawn.listen([this](Item& piece, int) { boosters.onSelected(piece); });

    events.undrawn.listen([this](Item& piece, int index) { pieceEffects.undrawn(piece, index); });
    events.undrawn.listen([this](Item&, int index) { board.noteUndrawn(index); });
    // The mirror of `drawn`: these tutorials get 1 for a piece let go and 0 for one drawn, as the
    // part's tutorial does for a part returned or taken.
    events.undrawn.listen([this](Item&, int) {
        tutorials.changeFingerTutor(1);
        tutorials.changeElemsTutor(1);
    });

    events.collected.listen([this](const match3::Items&) { pieceEffects.collected(); });
    // Before the dragon's hit hides the pieces, which lifting a tutorial's masks would show again.
    events.collected.listen([this](const match3::Items&) { tutorials.pieceRemoved(); });
    events.collected.listen([this](const match3::Items& pieces) { board.countMove(pieces); });

    events.removed.listen([this](Item&) { tutorials.pieceRemoved(); });
    events.removed.listen([this](Item& piece) { pieceEffects.remove(piece); });
    events.removed.listen([this](Item& piece) { board.thaw(piece); });

    events.pieceShown.listen([this](const match3::ItemEvent& event) { pieceEffects.pieceShown(event); });
    events.superShown.listen([this](const match3::SuperItemEvent& event) { pieceEffects.superShown(event); });

    // The board records first, so the goals and the tutorials that follow find the progress
    // already counted.
    events.progressed.listen([this](const match3::TaskProgress& progress) { board.recordProgress(progress); });
    events.progressed.listen([this](const match3::TaskProgress&) { hud.goals.refresh_goals(); });
    events.progressed.listen([this](const match3::TaskProgress&) { tutorials.scoreChanged(); });

    events.taskCompleted.listen([this] { house.taskCompleted(); });

    events.partPlaced.listen([this] { tutorials.removePartTutor(); });
    events.partPlaced.listen([this] { hud.goals.rebuild(); });
    events.partPlaced.listen([this] { overlays.anti_Freeze(); });
    events.partBorn.listen([this](const HousePart& part) { tutorials.addPartTutor(part); });
    events.partTaken.listen([this] { tutorials.changePartTutor(0); });
    events.partReturned.listen([this] { tutorials.changePartTutor(1); });

    events.dragonCame.listen([this] { tutorials.addDrakeTutor(); });
    events.dragonGone.listen([this] { hint.removeDrakeHint(); });
    events.dragonGone.listen([this] { tutorials.removeDrakeTutor(); });
    events.hintOpened.listen([this] { tutorials.hintOpened(); });

    events.boosterUsed.listen([this](Booster booster) { tutorials.boosterUsed(booster); });
    events.bagTaught.listen([this] { hint.removeDrakeHint(); });
}

void LevelScene::addMoves(int count)
{
    state.stats_obj.moves += count;
    hud.showMoves(state.stats_obj.moves);
}

void LevelScene::addPoints(double points, int ttl)
{
    // Must come before `showPoints`, which takes the bar, the medals and the number from the
    // state, not from `points`.
    state.stats_obj.scores += points;
    hud.score.showPoints(points, ttl);
}

void LevelScene::removeAllListeners()
{
    shell.print("Clean");
    game_art.releaseArt();
}

void LevelScene::screenFrame()
{
    shell.turnElix();
    // Stands above the pause check, so a reward comes through while the level is paused. Reading
    // the flag also clears it, so one video is granted once and not on each frame.
    if (std::exchange(shell.adverts.slot(Reward::moves).get, false)) {
        shell.show_msg("Vidos = watched");
        windows.grantVideoMoves();
    }
    // A pause holds back all that follows: the verdict, the dragons, the hints, the tutorials, the
    // effects and the house.
    if (state._pause)
        return;

    boosters.step();
    judge();
    dragons.step();
    hint.step();
    tutorials.step();
    layers.fxLayer.turn();
    layers.sparkLayer.turn();
    house.step();
}

/// Only here does a window open by itself, so none ever opens over another or in the middle of a move.
void LevelScene::judge()
{
    // Asked on each frame that is not paused, so a verdict that has to wait for a move or a window
    // is simply reached on a later one.
    if (state.decided() || windows.open() || _processing())
        return;
    const LevelStats& stats = state.stats_obj;
    // Tested before the moves, so a house finished with the last move can still win. The score
    // must be above the limit: 501 wins, 500 falls through to the defeat below.
    if (state.tasksDone && stats.scores > winningScore) {
        victory.show_win();
    } else if (state.tasksDone || board.stuck()) {
        // A stuck board loses even with moves left.
        windows.show_defeat();
    } else if (stats.moves == 0) {
        shell.print("NO MOVEZZZ");
        // Without this offer the level is lost; with it the verdict stays open until the window
        // has been dealt with.
        if (offersMoves(state.movesBought, setup.movesBuyLimit, state.lastStep))
            windows.show_no_moves();
        else
            windows.show_defeat();
    }
}

} // namespace level
