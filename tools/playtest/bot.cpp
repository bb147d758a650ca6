/*
 * Plays the game one small action at a time, deciding afresh at each step from what is open: an
 * alert, a level, the map, the title or something else. `playUntil` repeats `step` until its
 * condition holds or game time runs out. On the map the bot picks a house, scrolls to it and taps
 * it; in a level it drags the chain it rates highest among those it notices. Between steps it
 * remembers only its dice and `houseTapped_`, so it can start from any scene.
 */
#include "playtest/bot.h"

#include "map/level_states.h"
#include "title/title_scene.h"

#include <utility>

namespace playtest {
namespace {

/// Nobody sees every way through the board.
constexpr double chanceToNotice = 0.7;
/// Long enough for a dragon that is ready to strike.
constexpr Millis thinkingTime = 2200ms;

} // namespace

void Bot::step()
{
    // An alert is answered before the scene gets any touch, with its first choice.
    if (!game_.dialogs.alerts.empty())
        game_.dialogs.answer(0);
    else if (auto* level = game_.scene<level::LevelScene>())
        stepInLevel(*level);
    else if (auto* map = game_.scene<map::MapScene>())
        stepOnMap(*map);
    else if (auto* title = game_.scene<title::TitleScene>())
        tap(title->buttons, "play");
    else
        game_.tap(game_.stage.centre());
    // Frames pass even when the step found nothing to do, so game time moves on and `playUntil`
    // reaches its limit.
    game_.frames(3);
}

bool Bot::playUntil(const std::function<bool()>& done, Millis limit)
{
    const Millis end = game_.stage.now() + limit;
    while (!done() && game_.stage.now() < end)
        step();
    // Asked once more, so that success in the very last step counts. The condition must therefore
    // bear being called again.
    return done();
}

bool Bot::tap(ui::ButtonList& buttons, std::string_view name)
{
    const ui::ScreenButton* button = buttons.named(name);
    // Callers rely on the refusal to try another button or another way on.
    if (!button || !Box{0, 0, game_.shell().W, game_.shell().H}.contains(button->centre()))
        return false;
    game_.tap(button->centre());
    return true;
}

// The map

std::optional<HouseId> Bot::nextHouse() const
{
    for (const HouseId house : allHouses())
        if (game_.shell().login_obj_get_item_lvl(house.winKey()) == 0)
            return house;
    return std::nullopt;
}

/// At a star lock, and when all is won, it goes back to one of the houses with the fewest stars.
HouseId Bot::chooseHouse()
{
    const auto next = nextHouse();
    if (next && !map::isStarLocked(game_.shell(), *next))
        return *next;
    // Sorted by stars, so the first entry holds the houses with the fewest: stars of 3, 1, 2 and 1
    // leave a pick between the second and the fourth.
    std::map<int, std::vector<HouseId>> byStars;
    for (const HouseId house : allHouses())
        if (!next || house.levelNumber() < next->levelNumber())
            byStars[game_.shell().login_obj_get_item_lvl(house.starsKey())].push_back(house);
    // It is empty only when no house comes before `next`, and then `next` has a value.
    return byStars.empty() ? *next : random_.pick(byStars.begin()->second);
}

void Bot::stepOnMap(map::MapScene& map)
{
    if (ui::Window* window = map.window()) {
        // The flag is cleared whatever follows, so it vouches for one window only. A window that
        // the bot didn't ask for, or one without a "play" button on the screen, is closed.
        if (!(std::exchange(houseTapped_, false) && tap(window->buttons, "play")))
            tap(window->buttons, "exit");
        return game_.wait(1s);
    }
    if (!map.inputEnabled() || tap(map.buttons, "play"))
        return;
    // Elix is waited for by putting the clock forward, ten minutes a step, until there is enough
    // for a level.
    if (game_.profile().elix < game_.shell().levelCost()) {
        game_.clock.sinceEpoch += 10min;
        return;
    }

    const Vec place = map.world.house(chooseHouse()).place + Vec{0, 30};
    scrollTo(map.world, place);
    // Worked out only now, because scrolling has moved the world under the screen.
    game_.tap(map.world.localToContent(place));
    houseTapped_ = map.window() != nullptr;
    game_.wait(1s);
}

void Bot::scrollTo(const map::World& world, Vec place)
{
    const Vec middle = game_.stage.centre();
    const double reach = middle.y / 2;
    const auto offset = [&] { return middle.y - world.localToContent(place).y; };
    // On a screen 1280 high, `reach` is 320. A place at 1500 is off by -860; if the map follows
    // the finger, two drags of 320 bring it to -220, which is near enough. A drag that changes
    // nothing means the map is at its end, and stops the loop.
    for (double before = 0; std::abs(offset()) > reach && offset() != before;) {
        before = offset();
        game_.drag({middle, middle + Vec{0, std::copysign(reach, before)}});
    }
}

// A level

void Bot::stepInLevel(level::LevelScene& level)
{
    if (auto* shop = dynamic_cast<ui::Window*>(level.windows.shop())) {
        tap(shop->buttons, "exit");
    } else if (level.windows.open() || level.state.decided()) {
        // The first of these on the screen is tapped, so "to_map" is used only when no other way
        // on is offered.
        for (const char* wayOn : {"next", "resume", "no", "to_map"})
            if (tap(level.buttons, wayOn))
                break;
    } else if (game_.partReady()) {
        game_.placePart();
    } else if (level.awaitsChain()) {
        makeMove(level);
    }
}

void Bot::makeMove(level::LevelScene& level)
{
    if (level.dragons.living())
        game_.wait(thinkingTime);
    // The dragon may have struck and the level ended during the wait. The scene is looked up
    // first, since `level` may be gone with it.
    if (!game_.scene<level::LevelScene>() || !level.awaitsChain())
        return;
    if (const Chain chain = chooseChain(); !chain.empty())
        game_.dragChain(chain);
}

Chain Bot::chooseChain()
{
    Chain best;
    // A chain must be worth more than nothing, so those that `worthOf` rates 0 are never dragged
    // and the result may be empty. The next step then looks again.
    double bestWorth = 0;
    // The dice are thrown only for a chain that beats the best so far. With worths of 5, 9 and 12,
    // failing to notice the last leaves the 9.
    for (const Element element : elements)
        for (const Chain& chain : game_.chainsOf(nameOf(element), level::boardColumns * level::boardRows))
            if (const double worth = worthOf(chain, element); worth > bestWorth && random_.chance(chanceToNotice))
                best = chain, bestWorth = worth;
    return best;
}

double Bot::worthOf(const Chain& chain, Element element) const
{
    level::LevelScene& level = game_.level();
    const auto pieceAt = [&](match3::Cell cell) { return level.board.game.getItem(cell.col, cell.row); };
    const bool maskedByTutorial = !pieceAt(chain.front())->visible;
    if (maskedByTutorial || !level.state.round())
        return 0;

    const int length = static_cast<int>(chain.size());
    const auto supers = std::ranges::count_if(chain, [&](match3::Cell cell) { return pieceAt(cell)->props().isSuper; });
    const level::DragonUnit* dragon = level.dragons.living();
    const bool hurtsDragon = dragon && level::weaknessOf(dragon->_type) == element;
    const int needed = std::min(length, level.state.round()->missing(element));
    // Five pieces with three still missing, one super and two obstacles beside them are worth 18 +
    // 5 + 5 + 4 = 32; against a dragon weak to the element, the length counts fourfold and makes
    // it 47.
    return 6.0 * needed + (hurtsDragon ? 4 : 1) * length + 5.0 * supers + 2 * obstaclesBeside(chain);
}

int Bot::obstaclesBeside(const Chain& chain) const
{
    const match3::Game& board = game_.level().board.game;
    // Counts obstacles, not contacts: one that touches three cells of the chain counts once.
    // Diagonal neighbours are at distance 2 and don't count.
    return static_cast<int>(std::ranges::count_if(board.getAllItems(), [&](const auto& piece) {
        if (!piece->props().isBreakable())
            return false;
        const match3::Cell at = *board.cellOf(*piece);
        return std::ranges::any_of(
            chain, [&](match3::Cell cell) { return std::abs(cell.col - at.col) + std::abs(cell.row - at.row) == 1; });
    }));
}

} // namespace playtest
