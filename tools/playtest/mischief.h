/// What impatient fingers and an unkind world do to a game.
#pragma once

#include "playtest/watchdog.h"

namespace playtest {

class Mischief {
public:
    Mischief(LevelRig& game, const Watchdog& watchdog, Random& random)
        : game_(game), watchdog_(watchdog), random_(random)
    {
    }

    /// Does one thing, whatever the game is busy with. Fingers may stay down, and the world may stay broken.
    void strike();
    /// Lifts the fingers and mends the world.
    void calmDown();

private:
    /// The bot's is finger 0.
    struct Finger {
        int id;
        std::optional<Vec> at;
    };

    Vec anywhere();
    Vec somethingTempting();
    std::vector<Vec> buttonPlaces();
    Finger& anyFinger() { return fingers_[random_.chance(0.5)]; }
    void putDown(Finger& finger, Vec place);
    void takeOff(Finger& finger, Phase phase = Phase::ended);
    void tap(Vec place);
    void tapInLevel(std::string_view button);

    void tapAbout();
    void moveFinger();
    void liftFinger();
    void pressBack();
    void drawChain();
    void dragPart();
    void pause();
    void useBooster();
    void runShortOfMoves();
    void suspend();
    void jumpClock();
    void upsetWorld();
    void reportVideo();
    void answerAlert();

    LevelRig& game_;
    const Watchdog& watchdog_;
    Random& random_;
    std::array<Finger, 2> fingers_{{{1, {}}, {2, {}}}};
};

} // namespace playtest
