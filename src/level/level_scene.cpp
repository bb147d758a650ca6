#include "level/level_scene.h"

#include <fmt/core.h>

#include <utility>

namespace level {
namespace {

LevelSetup beginLevel(Shell& shell)
{
    const HouseId house = shell.login_obj.cur_loc;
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
    board.start();
    onFrame([this] { screenFrame(); });
    if (shell.options_alternative)
        shell.adverts.admob_show();
    // Last, so that a level refunded for a broken file gives nothing.
    grantGift(shell.login_obj, setup.house, shell.options_alternative);
    tutorials.start();
}

LevelScene::~LevelScene()
{
    board.close();
}

std::vector<FilePath> LevelScene::largePictures(HouseId house)
{
    return {house.picture("house.png"), house.picture("setka.png"), house.picture("aparts.png"),
            "image/" + nameOf(house.loc) + ".jpg"};
}

void LevelScene::addMoves(int count)
{
    state.stats_obj.moves += count;
    hud.showMoves(state.stats_obj.moves);
}

void LevelScene::removeAllListeners()
{
    shell.print("Clean");
    game_art.releaseArt();
}

void LevelScene::screenFrame()
{
    shell.turnElix();
    if (std::exchange(shell.adverts.slot(Reward::moves).get, false)) {
        shell.show_msg("Vidos = watched");
        windows.grantVideoMoves();
    }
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
    if (state.decided() || windows.open() || _processing())
        return;
    const LevelStats& stats = state.stats_obj;
    if (state.tasksDone && stats.scores > winningScore) {
        victory.show_win();
    } else if (state.tasksDone || board.stuck()) {
        windows.show_defeat();
    } else if (stats.moves == 0) {
        shell.print("NO MOVEZZZ");
        if (offersMoves(state.movesBought, setup.movesBuyLimit, state.lastStep))
            windows.show_no_moves();
        else
            windows.show_defeat();
    }
}

} // namespace level
