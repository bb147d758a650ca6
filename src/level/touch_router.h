/// Decides whom a touch is for: a window, a button, the dragon, the waiting part or the board.
///
/// It hears every touch first, through a pane over the whole scene, and goes by the level's state alone. So nothing on
/// the level screen takes the stage's touch focus, except a gold window for as long as it is open.
#pragma once

#include "level/concern.h"
#include "level/house/house_part.h"

namespace level {

class TouchRouter : Concern {
public:
    explicit TouchRouter(LevelScene& level);

    /// Whether buttons act that are not marked `god`.
    bool buttonsEnabled() const;
    /// Whether a touch on the board reaches its pieces.
    bool boardOpen() const;

private:
    struct TouchRecord {
        /// It began on a button, and is for buttons alone.
        bool onButton = false;
        /// The part that it drags.
        Ref<HousePart> tar;
        /// Where the finger was last seen.
        Vec last;
    };

    bool screenTouch(const Touch& touch);
    void forget(int id);
    TouchRecord begin(Vec point);
    void move(const TouchRecord& record, Vec point);
    void lift(const TouchRecord& record, const Touch& touch);
    void pressButton(Vec point);
    void letPartsGo();
    bool covered() const;

    std::map<int, TouchRecord> touchRecords_;
};

} // namespace level
