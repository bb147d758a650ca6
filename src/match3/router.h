/// Moves the pieces of one column along their routes. The tweens are its own and not the pieces', so a piece arrives
/// whatever the host cancels meanwhile.
#pragma once

#include "match3/item.h"

namespace match3 {

struct Journey {
    Item* item;
    /// It comes from above the board.
    bool isNew;
    std::vector<stage::Vec> steps;
};

class Router : public stage::Group {
public:
    using Group::Group;

    /// The pieces stand at their starts. Calls `done`, and removes itself, once all have arrived.
    void run(std::vector<Journey> journeys, stage::Action done);

private:
    void send(const Journey& journey, stage::Millis delay);
    void arrive(Item& item);
    void finish();

    int counter_ = 0;
    stage::Action done_;
};

} // namespace match3
