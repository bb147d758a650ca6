/// The level screen. It joins one class for each concern, runs their frames, and says when the level is won or lost.
#pragma once

#include "level/board/board.h"
#include "level/board/overlays.h"
#include "level/board/piece_effects.h"
#include "level/boosters/boosters.h"
#include "level/dragons/dragon_hint.h"
#include "level/dragons/dragons.h"
#include "level/effects.h"
#include "level/events.h"
#include "level/house/house.h"
#include "level/hud/hud.h"
#include "level/touch_router.h"
#include "level/tutorials.h"
#include "level/win/victory.h"
#include "level/windows/interruptions.h"
#include "ui/buttons.h"

namespace level {

class LevelScene : public Scene {
public:
    /// Builds the profile's current level, whose column must have been loaded. Throws a `std::runtime_error` that
    /// says what is wrong with the level's rows or pictures.
    LevelScene(Shell& shell, art::ArtRegistry& game_art);
    /// Stops the board first, so that no hold let go of as the concerns and boosters go can run it again.
    ~LevelScene() override;

    static std::vector<FilePath> largePictures(HouseId house);

    // Built in this order. A concern may keep a reference to any other; what it uses while it is built is written
    // beside it, and stands above it. Who hears which event is written in `listen`.
    Shell& shell;
    art::ArtRegistry& game_art;
    const LevelSetup setup;
    LevelState state;
    const Layers layers;
    ui::ButtonList buttons;
    LevelEvents events;
    Effects effects{*this};
    /// Keeps a hold on the board, which it first takes once play has begun.
    PieceEffects pieceEffects{*this};
    /// Raises `events`.
    Board board{*this};
    /// Places its tube, score and goals by the board's field.
    Hud hud{*this};
    /// Its shades reach up to the HUD's tube.
    Overlays overlays{*this};
    /// Stands on the HUD's tube; reads its parts' pictures through `game_art`. Raises the events of its parts.
    House house{*this};
    /// Loads its kinds' art through `game_art`. Raises `events.dragonCame` and `events.dragonGone`.
    Dragons dragons{*this};
    /// Raises `events.hintOpened`.
    DragonHint hint{*this};
    /// Its bar registers its buttons in `buttons`. Raises `events.boosterUsed`.
    Boosters boosters{*this};
    /// Its first finger points at the board's cells. Only the scene calls it: it learns all else from the events, and
    /// raises `events.bagTaught`.
    Tutorials tutorials{*this};
    Interruptions windows{*this};
    Victory victory{*this};
    /// Its pane goes over all that is above.
    TouchRouter touches{*this};

    /// A move is still playing out, or its part has yet to be placed.
    bool _processing() const { return board.held(); }
    /// A chain drawn now would be taken.
    bool awaitsChain() const { return touches.boardOpen() && board.game.ready(); }
    /// Bought, or earned by a video; taken back one by one after a win.
    void addMoves(int count);
    /// They float up from the score for so many frames.
    void addPoints(double points, int ttl);

    /// Releases the level's art; the listeners end with the scene.
    void removeAllListeners() override;

private:
    void listen();
    void screenFrame();
    void judge();
};

} // namespace level
