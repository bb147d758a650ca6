/*
 * Turns touches on the map into scrolling, windows and the start of a level. In `touchHandler` a
 * drag moves the world, and a lift runs the button under it, which for a house ends in `tapHouse`.
 * Success in the level window leads to `startPaidLevel`, and from there into the game, directly or
 * by way of a download and a story page. `window_`, the task queue, `moving_` and `levelStarting_`
 * decide between them which touches count.
 */
#include "map/map_scene.h"

#include "map/level_states.h"
#include "shell/art_loader.h"
#include "ui/pack_download.h"
#include "windows/elixir_window.h"
#include "windows/enter_level_window.h"
#include "windows/gold_window.h"

#include <utility>

namespace map {
namespace {

// Pictures outside the documents folder never count as missing. For a house from a pack, the pack
// must be listed as loaded and the pictures must be there too.
bool artIsMissing(Shell& shell, HouseId house)
{
    const bool comesInPack = house.picture("house.png").folder == Folder::documents;
    return comesInPack &&
           (!shell.data_obj.loader.filesLoaded.contains(packOf(house.loc)) || !hasPictures(shell, house));
}

/// The village has no story, and shows the title's sky when its pack has to be fetched again.
std::string storyPicture(Location location)
{
    return location == Location::village ? "image/NewMenu/BgMenu.png" : "image/comix/" + nameOf(location) + ".png";
}

/// The picture fills the screen and keeps its shape. What is too much goes at the sides or the foot.
Group& addStoryPage(Group& scene, const Screen& screen, Location location)
{
    Group& page = scene.add<Group>().at(screen.W / 2, 0);
    Image& picture = page.add<Image>(storyPicture(location)).anchored(0.5, 0);
    // The larger ratio covers the screen: a 1000 x 500 picture on an 800 x 600 screen has 0.8 and
    // 1.2, takes 1.2 and becomes 1200 x 600, 200 too wide on each side.
    picture.setScale(std::max(screen.W / picture.width(), screen.H / picture.height()));
    Image& margin = page.add<Image>("image/comix/margin.png").sliced(130).at(0, screen.H / 2);
    margin.scaled(screen.W / margin.width(), screen.H / margin.height());
    return page;
}

} // namespace

MapScene::MapScene(Shell& shell, art::ArtRegistry& game_art)
    : Scene(shell.stage),
      world(add<World>(shell, buttons, [this](HouseId house) { tapHouse(house); })),
      hud(add<MapHud>(
          shell, [this] { openGoldShop(); }, [this] { openElixShop(); })),
      shell_(shell)
{
    // The locks come first, since drawing a house asks for them. The hand-over comes before
    // `refresh`, which then finds the won house already drawn as ruins and leaves it so.
    loadStarLocks(shell);
    takeHandOver(game_art);
    world.refresh();
    hud.turnElixir();

    onFrame([this] {
        hud.turnElixir();
        mapTaskRunner_.step();
    });
    onTouch([this](const Touch& touch) { return touchHandler(touch), false; });
    if (shell.options_alternative)
        shell.adverts.admob_show(BannerPlace::bottom);
}

void MapScene::takeHandOver(art::ArtRegistry& game_art)
{
    if (const auto won = std::exchange(shell_.temp_obj.unlocked_house, {})) {
        MapHouse& house = world.house(*won);
        world.showRuins(house);
        mapTaskRunner_.queue(scrollTo(world, house.place.y));
        mapTaskRunner_.queue(rebuildHouse(shell_, game_art, world, house));
    }
    if (std::exchange(shell_.temp_obj.elixShop, false))
        openElixShop();
}

void MapScene::touchHandler(const Touch& touch)
{
    if (!inputEnabled())
        return;
    if (touch.phase == Phase::began)
        drag_ = {touch.id, touch.position, touch.position.y};
    else if (touch.phase == Phase::moved)
        scroll(touch);
    if (!touch.lifted())
        return;

    // Plates win over houses beneath them. Once a level is starting they are passed over, but
    // `buttons` is still searched, because it holds the Play button.
    const ScreenButton* plate = levelStarting_ ? nullptr : hud.buttons.find(touch.position);
    if (const ScreenButton* button = plate ? plate : buttons.find(touch.position); button && touch.released())
        button->act();
    // Cleared after the action, because `tapHouse` reads it to refuse the lift that ends a scroll.
    // The action may also have opened a window and emptied `drag_`, hence the test below.
    moving_ = false;
    if (drag_ && drag_->finger == touch.id)
        drag_.reset();
}

void MapScene::scroll(const Touch& touch)
{
    if (!drag_ || drag_->finger != touch.id)
        return;
    moving_ = moving_ || (touch.position - drag_->start).length() > 10 * shell_.scl;
    world.scrollBy(touch.position.y - std::exchange(drag_->lastY, touch.position.y));
    shell_.temp_obj.map_y = world.y;
}

void MapScene::tapHouse(HouseId house)
{
    // A miniature can go from the disk while its house is on the screen.
    if (moving_ || levelStarting_ || !stage().pictures().available(house.miniature()))
        return;
    shell_.load_house_stats(house);

    const bool won = shell_.login_obj.items.contains(house.winKey());
    if (!won && isStarLocked(shell_, house)) {
        shell_.data_obj.price = shell_.getCount("level_unlock_for_gold");
        const int stars = shell_.login_obj_get_stars_summery();
        // Success here redraws the house by its state and starts no level; that takes another tap.
        openWindow(add<windows::EnterLevelWindow>(shell_, world.mapUnit, house, stars, starLock(shell_, house)),
                   [this, house] { world.showHouse(world.house(house)); });
    } else {
        openWindow(add<windows::EnterLevelWindow>(shell_, world.mapUnit, house, std::nullopt, starLock(shell_, house)),
                   [this, house] { startPaidLevel(house); });
    }
}

void MapScene::openGoldShop()
{
    openWindow(add<windows::GoldWindow>(shell_));
}

void MapScene::openElixShop()
{
    openWindow(add<windows::ElixirWindow>(shell_));
}

void MapScene::openWindow(Window& window, Action onSuccess)
{
    // From here `inputEnabled` is false, so the finger's lift would not reach the end of
    // `touchHandler`; the drag is ended here instead.
    window_ = window;
    drag_.reset();
    hud.stars->alpha = 0;
    shell_.sound_play("open_window");

    const auto closing = [this, &window, onSuccess = std::move(onSuccess)] {
        shell_.sound_play("close_window");
        if (window.success)
            onSuccess();
    };
    const auto gone = [this, &window] {
        hud.stars->alpha = 1;
        if (window.showGold)
            openGoldShop();
        else if (window.showElix)
            openElixShop();
    };
    window.open(closing, gone);
}

void MapScene::startPaidLevel(HouseId house)
{
    levelStarting_ = true;
    const bool replay = shell_.login_obj.items.contains(house.winKey());
    // Worked out before `set_lvl` is called, so the comparison uses the location held until then.
    // A first arrival in a later location shows the story even when its pictures are already here.
    const bool arrives = !replay && house.loc > shell_.login_obj.cur_loc.loc;
    shell_.set_lvl(house.levelNumber());
    arrives || artIsMissing(shell_, house) ? downloadThenPlay(house) : enterLevel();
}

void MapScene::downloadThenPlay(HouseId house)
{
    Group& story = addStoryPage(*this, shell_, house.loc);
    // Under the story, a house would take the taps meant for the Play button.
    world.visible = false;
    // The story is told and PLAY offered whatever became of the download; only a level without its pictures is not
    // entered.
    const auto play = [this, house, &story] {
        // Without the pictures, what was set up for the story is undone, so the map takes taps
        // again, and the refund follows.
        if (hasPictures(shell_, house))
            return enterLevel();
        buttons.named("play")->node->remove();
        story.remove();
        world.visible = true;
        levelStarting_ = false;
        shell_.refundLevel(packOf(house.loc) + " has not arrived", Shell::Refund::picturesMissing);
    };
    const auto ended = [this, play] { addPlayButton(shell_, *this, buttons, play); };
    if (const auto bar = downloadPacks(shell_, *this, {packOf(house.loc)}, ended))
        bar->y = shell_.H - 50 * shell_.scl;
}

void MapScene::enterLevel()
{
    shell_.load_house_stats(shell_.login_obj.cur_loc);
    shell_.show_game();
}

} // namespace map
