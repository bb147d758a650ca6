/// The fingers that teach the first levels: drawing a chain, placing a part, a dragon's weakness, and each booster.
/// A counter in the profile remembers each lesson.
#pragma once

#include "level/concern.h"
#include "level/house/house_part.h"
#include "match3/events.h"

namespace level {

class Tutorials : Concern {
public:
    explicit Tutorials(LevelScene& level);
    /// Once the level is built and its booster gift given.
    void start();

    /// The chain fingers step back while the player draws.
    void changeFingerTutor(double alpha) { fade(finger_tutor_, alpha); }
    void changeElemsTutor(double alpha) { fade(elems_tutor_, alpha); }
    void pieceRemoved();
    void scoreChanged();

    void addPartTutor(const HousePart& part);
    void changePartTutor(double alpha) { fade(part_tutor_, alpha); }
    void removePartTutor() { dismiss(part_tutor_); }

    void addDrakeTutor();
    void removeDrakeTutor() { dismiss(drake_tutor_); }
    void hintOpened();

    /// Counts the use, and moves the finger on to the board.
    void boosterUsed(Booster booster);

    void step();

private:
    bool seen(const std::string& lesson) const { return shell_.login_obj_get_item_lvl(lesson) > 0; }
    bool teachesWeakness() const;
    Group& addFinger(Vec tip, double size);
    Group& addBobbingFinger(Vec tip);
    static void fade(const Ref<Group>& finger, double alpha);
    /// False when it was not showing.
    bool dismiss(const Ref<Group>& finger);

    void addFingerTutor();
    void removeFingerTutor();
    void addElemsTutor();
    void removeElemsTutor();
    void maskBoard();
    void liftMasks();
    void followDragon();
    void addConsumeTutor();
    void changeConsumeTutor(double alpha) { fade(consume_tutor_, alpha); }
    void removeConsumeTutor() { dismiss(consume_tutor_); }
    void addConsumablesTutor(Vec tip) { consumables_tutor_ = addBobbingFinger(tip); }
    void removeConsumablesTutor() { dismiss(consumables_tutor_); }
    void followBag();

    Group& masks_;
    Ref<Group> finger_tutor_, elems_tutor_, part_tutor_, drake_tutor_;
    /// On the bag, and on the booster or where to use it.
    Ref<Group> consume_tutor_, consumables_tutor_;
    const std::optional<Booster> taught_;
    match3::Items masked_;
    bool robot_tutor_shown_ = false;
};

} // namespace level
