#include "map/world.h"

#include "map/level_states.h"
#include "map/positions.h"

#include <fmt/core.h>

namespace map {
namespace {

constexpr Vec tileSize{1200, 781};
constexpr int tileCount = 20;
constexpr PerNoun<Location, const char*, locations.size()> ruinsNames{{"village", "town", "dwaves", "elves"}};

/// The map is exactly as wide as the screen.
Vec unitFor(const Screen& screen)
{
    return Vec{tileSize.x, tileSize.y * tileCount} * (screen.W / tileSize.x) / positionFrame;
}

void drop(MapHouse& house)
{
    house.home.remove();
    house.txt.remove();
}

} // namespace

World::World(Shell& shell, ButtonList& buttons, std::function<void(HouseId)> onTap)
    : Group(shell.stage),
      mapUnit(unitFor(shell)),
      shell_(shell),
      buttons_(buttons),
      onTap_(std::move(onTap)),
      tileLayer_(add<Group>()),
      tiles_(tileCount)
{
    for (const HouseId id : allHouses()) {
        const Vec position = housePositions[id.levelNumber() - 1];
        houses_.push_back({id, {position.x * mapUnit.x, position.y * mapUnit.y}});
    }
    y = shell.temp_obj.map_y.value_or(startY());
}

double World::mapHeight() const
{
    return mapUnit.y * positionFrame;
}

/// On a wide screen the usual start would leave the first house out of sight.
double World::startY() const
{
    const double usual = -mapHeight() / 1.16;
    return houses_.front().place.y + usual < shell_.H ? usual : shell_.H - mapHeight();
}

bool World::scrollBy(double distance)
{
    y += distance;
    const bool atEnd = fitScreen();
    refresh();
    return atEnd;
}

bool World::fitScreen()
{
    const double lowest = shell_.H - mapHeight();
    y = std::clamp(y, lowest, 0.0);
    return y == lowest || y == 0;
}

void World::refresh()
{
    refreshTiles();
    refreshHouses();
}

void World::refreshTiles()
{
    const double h = mapHeight() / tileCount, reach = shell_.H / 2 + h / 2 + 50 * mapUnit.y;
    for (int i = 0; i < tileCount; ++i) {
        const double ty = h * (i + 0.5);
        if (std::abs(ty - viewCentre()) > reach)
            tiles_[i].remove();
        else if (!tiles_[i])
            tiles_[i] = tileLayer_.add<Image>(fmt::format("image/maps/map/{}.jpg", i + 1))
                            .sized(shell_.W, h)
                            .at(shell_.W / 2, ty);
    }
}

/// The band is wide enough for a drawing to be whole when it comes into view.
void World::refreshHouses()
{
    const double reach = shell_.H / 2 + 20 * mapUnit.y;
    for (MapHouse& house : houses_) {
        const bool near = std::abs(house.place.y - viewCentre()) < reach;
        if (near && !house.home)
            showHouse(house);
        else if (!near && !house.awaitsRebuild)
            drop(house);
    }
}

void World::showHouse(MapHouse& house)
{
    house.awaitsRebuild = false;
    switch (levelState(shell_.login_obj, house.id, stage().pictures().available(house.id.miniature()))) {
    case CONST_LEVEL_WON: return drawWon(house);
    case CONST_LEVEL_OPEN: return drawOpen(house);
    case CONST_LEVEL_LOCKED: return drawLocked(house);
    }
}

void World::showRuins(MapHouse& house)
{
    house.awaitsRebuild = true;
    addRuins(house, 0.8);
}

Group& World::newDrawing(MapHouse& house)
{
    drop(house);
    house.home = add<Group>().at(house.place);
    return *house.home;
}

Image& World::addRuins(MapHouse& house, double scale)
{
    Group& drawing = newDrawing(house).scaled(mapUnit.x * scale);
    drawing.y -= 3 * mapUnit.y;
    return drawing.add<Image>(fmt::format("image/houses/ruins/{}.png", ruinsNames[house.id.loc]));
}

void World::drawWon(MapHouse& house)
{
    Group& drawing = newDrawing(house).scaled(shell_.scl * 0.24);
    const Image& mini = drawing.add<Image>(house.id.miniature());
    const int stars = shell_.login_obj_get_item_lvl(house.id.starsKey());
    for (int k = 1; k <= 3; ++k) {
        Group& slot = drawing.add<Group>().scaled(0.38);
        slot.at(50 * (k - 2), -mini.height() / 2 + 5 * mapUnit.y - (k == 2 ? 20 : 0));
        slot.add<Image>("image/interface/win/star_off.png").scaled(1.5);
        if (k <= stars)
            slot.add<Image>("image/interface/win/star_on.png");
    }
    makeTappable(drawing, house.id);
    drawing.setScale(mapUnit.x * 1.3);
}

void World::drawOpen(MapHouse& house)
{
    addRuins(house, 0.85);
    if (isStarLocked(shell_, house.id)) {
        Image& lock = house.home->add<Image>("image/interface/buttons/lock_btn.png").at(0, 90);
        transitionUpDown(lock, 1200ms, 50);
        makeTappable(lock, house.id);
        addStarLabel(house);
        return;
    }
    makeTappable(house.home->add<Image>("image/interface/buttons/empty_btn.png").at(0, 100), house.id);
    transitionUpDown(house.home->add<Image>("image/interface/buttons/arrow.png").at(0, -20), 400ms, 30);
}

void World::drawLocked(MapHouse& house)
{
    addRuins(house, 0.8).greyscale = true;
    if (isStarLocked(shell_, house.id)) {
        house.home->add<Image>("image/interface/buttons/lock_btn.png").at(0, 130).greyscale = true;
        addStarLabel(house);
    } else {
        house.home->add<Image>("image/interface/buttons/lock.png").scaled(1.5).at(0, 130);
    }
}

void World::addStarLabel(MapHouse& house)
{
    house.txt = add<Group>().at(house.place + Vec{0, 12 * mapUnit.y});
    const std::string count = fmt::format("{}/{}", shell_.login_obj_get_stars_summery(), starLock(shell_, house.id));
    const Text& text = house.txt->add<Text>(count, 65 * mapUnit.x).colored({1, 1, 0});
    Image& star = house.txt->add<Image>("image/interface/win/star_on.png").scaled(0.5 * mapUnit.x);
    star.at(text.width() / 2 + star.drawnWidth() / 2, -0.5 * mapUnit.y);
}

void World::makeTappable(Node& target, HouseId id)
{
    buttons_.registerButton(target, "home", [this, id] { onTap_(id); });
}

} // namespace map
