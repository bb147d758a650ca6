#include "level/boosters/boosters.h"

namespace level {

bool Boosters::barShown() const
{
    return false;
}

void Boosters::showBar() {}

void Boosters::hideBar() {}

Vec Boosters::placeOf(Booster booster) const
{
    return {(300 + 200 * static_cast<int>(booster)) * sclx, H / 2};
}

bool Boosters::anyOut() const
{
    return false;
}

void Boosters::onSelected(match3::Item&) {}

Node* Boosters::robot() const
{
    return nullptr;
}

void Boosters::destroyRobot() {}

void Boosters::step() {}

} // namespace level
