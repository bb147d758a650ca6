#include "map/map_tasks.h"

#include <utility>

namespace map {
namespace {

constexpr int framesAsRuins = 30;
constexpr int framesOfBoom = 22;

/// The time is written into the sheet's shared list, whose first sequence is this one.
Sprite& addBoom(art::ArtRegistry& game_art, Group& layer, Vec position)
{
    if (const auto link = game_art.links.find("boom"); link != game_art.links.end())
        link->second.sequences->front().time = 700ms;
    return game_art.addGfx(layer, position, "boom").scaled(1.3);
}

} // namespace

void MapTaskRunner::step()
{
    if (queue_.empty() || !std::exchange(started_, true) || queue_.front()())
        return;
    queue_.pop_front();
    started_ = false;
}

MapTask scrollTo(World& world, double ty)
{
    return [&world, ty] {
        const double unit = world.mapUnit.y, away = world.viewCentre() - ty;
        if (away == 0 || world.scrollBy(std::copysign(0.8 * unit, away)))
            return false;
        return std::abs(world.viewCentre() - ty) >= 2 * unit;
    };
}

MapTask rebuildHouse(Shell& shell, art::ArtRegistry& game_art, World& world, MapHouse& house)
{
    // The puff's sheet loads while the map scrolls to the house, and is let go with the task.
    return [&, frame = 0, boom = Ref<Sprite>(), ready = game_art.readied("boom")]() mutable {
        if (frame == framesAsRuins) {
            world.showHouse(house);
            house.home->tween(1s, Ease::outQuad).delay(300ms).fadeFrom(0);
            boom = addBoom(game_art, world, house.home->position() + Vec{0, 2 * world.mapUnit.y});
            shell.sound_play("sun_match");
        }
        if (frame++ < framesAsRuins + framesOfBoom)
            return true;
        boom.remove();
        return false;
    };
}

} // namespace map
