/// The house being rebuilt. Its parts fly off at the start, are earned one by one, dragged into their slots, and
/// may burn and be earned again.
#pragma once

#include "level/board/board.h"
#include "level/house/house_part.h"

namespace level {

class House : Concern {
public:
    /// Throws `LevelError` or `FileError`.
    explicit House(LevelScene& level);

    /// Of the house's picture and of every part at rest.
    const double scale = scl * 0.15;

    Vec centre() const { return body_.position(); }
    /// By how much its picture is lifted, so that a house drawn lower on its canvas stands on the ground.
    double raise() const;
    int placedCount() const { return static_cast<int>(houseSlots_.numChildren()); }
    /// The part that waits on the board, from its birth until it is placed.
    HousePart* part() const { return part_.get(); }

    /// The board waits from now on, so that no second task is completed before this one's part is placed.
    void taskCompleted();
    /// Brings the task's part as soon as there is one that is not burning.
    void earnPart();

    /// The waiting part, when a finger there can take it.
    HousePart* getNearestItem(Vec point) const;
    /// Where the finger must be for the dragged part to lie at that point.
    Vec fingerFor(Vec point) const { return point + Vec{0, 30 * scaleGraphics}; }
    void grab(HousePart& part);
    void drag(HousePart& part, Vec finger);
    void drop(HousePart& part, Vec finger);
    void returnPart(HousePart& part);

    /// The placed part nearest to the point, if any.
    HousePart* getNearestItemToBurn(Vec point) const;
    /// Its round is queued again. Does nothing once the last task is done.
    void burnPart(HousePart& part);

    /// For a win: the grey picture takes on its colours.
    void reveal();
    void step();

private:
    Image& addPicture(const std::string& name);
    void buildParts();
    void scatterParts();
    bool bornPart();
    void gatherGoals();
    void kindle(HousePart& part);
    void placePart(HousePart& part);

    /// From a completed task until its part is placed.
    BoardHold partHold_;
    Image& body_;
    Image& grid_;
    Group& houseSlots_;
    std::vector<HousePart*> parts_;
    Ref<HousePart> part_;
    bool birthDue_ = false;
    int movesUntilSpark_ = 0;
};

} // namespace level
