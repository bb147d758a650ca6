/*
 * Lays out a column of tiles as wide as the screen and keeps drawings only for what is near the
 * view. The constructor records places without drawing them; `refresh` then makes and drops tiles
 * and houses, and `scrollBy` calls it after each move. `y` is the scroll state, from 0 at the top
 * of the map to the screen's height less the map's at its foot. `showHouse` picks a drawing by
 * state, and each drawing starts in `newDrawing`, which removes the former one.
 */
#include "map/world.h"

#include "map/level_states.h"
#include "map/positions.h"

#include <fmt/core.h>

namespace map {
namespace {

constexpr Vec tileSize{1200, 781};
constexpr int tileCount = 20;
/// The ruins' pictures are named so, "dwaves" too; the spelling stays.
constexpr PerNoun<Location, const char*, locations.size()> ruinsNames{{"village", "town", "dwaves", "elves"}};

/// The map is exactly as wide as the screen.
Vec unitFor(const Screen& screen)
{
    // On a screen 600 wide the factor is 0.5, so the map is 600 by 7810 before it is divided into
    // units.
    return Vec{tileSize.x, tileSize.y * tileCount} * (screen.W / tileSize.x) / positionFrame;
}

std::string tilePicture(int number)
{
    return fmt::format("image/maps/map/{}.jpg", number);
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
      tileLayer_(add<Group>())
{
    for (int i = 1; i <= tileCount; ++i)
        tiles_.push_back({tilePicture(i), mapHeight() / tileCount * (i - 0.5)});
    // `house` finds its entry by level number, so `allHouses` has to give the houses in level
    // order.
    for (const HouseId id : allHouses()) {
        const Vec position = housePositions[id.levelNumber() - 1];
        houses_.push_back({id, {position.x * mapUnit.x, position.y * mapUnit.y}});
    }
    // Comes after the loop, because `startY` looks at the first house.
    y = shell.temp_obj.map_y.value_or(startY());
}

std::vector<FilePath> World::largePictures(const Shell& shell)
{
    const double h = tileSize.y * shell.W / tileSize.x;
    const double top = -shell.temp_obj.map_y.value_or(shell.H - h * tileCount);
    std::vector<FilePath> pictures;
    // With tiles 781 high, a top of 1000 and a screen of 2000, tiles 2 to 4 are taken: tile 1 ends
    // at 781 and tile 5 begins at 3124.
    for (int i = 1; i <= tileCount; ++i)
        if (h * i > top && h * (i - 1) < top + shell.H)
            pictures.emplace_back(tilePicture(i));
    return pictures;
}

double World::mapHeight() const
{
    return mapUnit.y * positionFrame;
}

/// On a wide screen the usual start would leave the first house out of sight.
double World::startY() const
{
    // On a map 11600 high this is -10000. With a screen of 1000 and `scl` 1, a first house at
    // 10900 appears at 900 and is in sight; at 10950 it would pass the limit of 940, so the map
    // opens at its foot, -10600.
    const double usual = -mapHeight() / 1.16;
    return houses_.front().place.y + usual < shell_.H - 60 * shell_.scl ? usual : shell_.H - mapHeight();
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
    // `std::clamp` needs its bounds in order, so the map must be at least as tall as the screen.
    // When it cuts, it returns the bound itself, which is why the exact comparison works.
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
    // A tile goes once its nearer edge is more than 50 units outside the screen.
    const double h = mapHeight() / tileCount, reach = shell_.H / 2 + h / 2 + 50 * mapUnit.y;
    for (MapTile& tile : tiles_)
        if (std::abs(tile.ty - viewCentre()) > reach) {
            tile.map_part.remove();
            tile.ready.reset();
        } else if (!tile.map_part) {
            tile.map_part = tileLayer_.add<Image>(tile.pic).sized(shell_.W, h).at(shell_.W / 2, tile.ty);
            tile.ready = stage().pictures().readied(tile.pic);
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
    // From now on the house may be dropped again when it leaves the view.
    house.awaitsRebuild = false;
    switch (levelState(shell_.login_obj, house.rname, stage().pictures().available(house.rname.miniature()))) {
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
    return drawing.add<Image>(fmt::format("image/houses/ruins/{}.png", ruinsNames[house.rname.loc]));
}

void World::drawWon(MapHouse& house)
{
    Group& drawing = newDrawing(house).scaled(shell_.scl * 0.24);
    const Image& mini = drawing.add<Image>(house.rname.miniature());
    const int stars = shell_.login_obj_get_item_lvl(house.rname.starsKey());
    for (int k = 1; k <= 3; ++k) {
        Group& slot = drawing.add<Group>().scaled(0.38);
        // The slots stand at -50, 0 and 50, the middle one 20 higher.
        slot.at(50 * (k - 2), -mini.height() / 2 + 5 * mapUnit.y - (k == 2 ? 20 : 0));
        slot.add<Image>("image/interface/win/star_off.png").scaled(1.5);
        if (k <= stars)
            slot.add<Image>("image/interface/win/star_on.png");
    }
    // Registered while the drawing still has its first scale; the scale it is shown at is set
    // afterwards.
    makeTappable(drawing, house.rname);
    drawing.setScale(mapUnit.x * 1.3);
}

void World::drawOpen(MapHouse& house)
{
    addRuins(house, 0.85);
    if (isStarLocked(shell_, house.rname)) {
        Image& lock = house.home->add<Image>("image/interface/buttons/lock_btn.png").at(0, 90);
        transitionUpDown(lock, 1200ms, 50);
        makeTappable(lock, house.rname);
        addStarLabel(house);
        return;
    }
    makeTappable(house.home->add<Image>("image/interface/buttons/empty_btn.png").at(0, 100), house.rname);
    transitionUpDown(house.home->add<Image>("image/interface/buttons/arrow.png").at(0, -20), 400ms, 30);
}

void World::drawLocked(MapHouse& house)
{
    // No button is registered here, so a locked house takes no tap.
    addRuins(house, 0.8).greyscale = true;
    if (isStarLocked(shell_, house.rname)) {
        house.home->add<Image>("image/interface/buttons/lock_btn.png").at(0, 130).greyscale = true;
        addStarLabel(house);
    } else {
        house.home->add<Image>("image/interface/buttons/lock.png").scaled(1.5).at(0, 130);
    }
}

void World::addStarLabel(MapHouse& house)
{
    // A child of the world, so the drawing's scale does not touch it. It has to come after
    // `addRuins`, whose `newDrawing` would remove it.
    house.txt = add<Group>().at(house.place + Vec{0, 12 * mapUnit.y});
    const std::string count = fmt::format("{}/{}", shell_.login_obj_get_stars_summery(), starLock(shell_, house.rname));
    const Text& text = house.txt->add<Text>(count, 65 * mapUnit.x).colored({1, 1, 0});
    Image& star = house.txt->add<Image>("image/interface/win/star_on.png").scaled(0.5 * mapUnit.x);
    star.at(text.width() / 2 + star.drawnWidth() / 2, -0.5 * mapUnit.y);
}

void World::makeTappable(Node& target, HouseId id)
{
    buttons_.registerButton(target, "home", [this, id] { onTap_(id); });
}

} // namespace map
