/// The world map: the player scrolls it, taps a house, and pays in the level window to start its level.
#pragma once

#include "map/map_hud.h"
#include "map/map_tasks.h"
#include "ui/window.h"

namespace map {

class MapScene : public Scene {
public:
    MapScene(Shell& shell, art::ArtRegistry& game_art);

    /// The houses, and the Play button that follows a download.
    ButtonList buttons;
    World& world;
    MapHud& hud;

    /// The window that is open or on its way out, if any.
    Window* window() const { return window_.get(); }
    bool inputEnabled() const { return !window_ && !mapTaskRunner_.busy(); }

    void openGoldShop();
    void openElixShop();

private:
    /// The finger that scrolls.
    struct Drag {
        int finger;
        Vec start;
        double lastY;
    };

    void takeHandOver(art::ArtRegistry& game_art);
    void touchHandler(const Touch& touch);
    void scroll(const Touch& touch);
    void tapHouse(HouseId house);
    void openWindow(Window& window, Action onSuccess = {});
    void startPaidLevel(HouseId house);
    void downloadThenPlay(HouseId house);
    void enterLevel();

    Shell& shell_;
    MapTaskRunner mapTaskRunner_;
    Ref<Window> window_;
    std::optional<Drag> drag_;
    /// The touch has gone too far to be a tap.
    bool moving_ = false;
    /// A level has been paid for, so houses and plates take no more taps.
    bool levelStarting_ = false;
};

} // namespace map
