/// The tall picture that the player scrolls, with the houses on it. Only the tiles and houses near the view exist.
#pragma once

#include "ui/buttons.h"

namespace map {

using namespace ui;

struct MapTile {
    FilePath pic;
    /// The height of its middle, in the world's own frame.
    double ty;
    Ref<Image> map_part;
    /// Has its pixels loaded before it scrolls into view.
    std::shared_ptr<const Texture> ready;
};

struct MapHouse {
    HouseId rname;
    /// In the world's own frame.
    Vec place;
    Ref<Group> home;
    /// The star label, which lies beside the drawing and goes with it.
    Ref<Group> txt;
    /// It waits as ruins for its rebuild, and keeps that drawing wherever the view is.
    bool awaitsRebuild = false;
};

/// Its y is the scroll position.
class World : public Group {
public:
    World(Shell& shell, ButtonList& buttons, std::function<void(HouseId)> onTap);

    /// The tiles on which the next visit will open.
    static std::vector<FilePath> largePictures(const Shell& shell);

    /// One unit of the frame that the house positions are given in.
    const Vec mapUnit;

    MapHouse& house(HouseId id) { return houses_.at(id.levelNumber() - 1); }
    double viewCentre() const { return std::abs(y) + shell_.H / 2; }
    /// True when that has brought it to one of its ends.
    bool scrollBy(double distance);

    /// Draws the house anew, by its state.
    void showHouse(MapHouse& house);
    /// Draws it as plain ruins that take no tap.
    void showRuins(MapHouse& house);
    /// Makes and drops tiles and houses for the present view.
    void refresh();

private:
    double mapHeight() const;
    double startY() const;
    bool fitScreen();
    void refreshTiles();
    void refreshHouses();
    Group& newDrawing(MapHouse& house);
    Image& addRuins(MapHouse& house, double scale);
    void drawWon(MapHouse& house);
    void drawOpen(MapHouse& house);
    void drawLocked(MapHouse& house);
    void addStarLabel(MapHouse& house);
    void makeTappable(Node& target, HouseId id);

    Shell& shell_;
    ButtonList& buttons_;
    std::function<void(HouseId)> onTap_;
    Group& tileLayer_;
    std::vector<MapTile> tiles_;
    std::vector<MapHouse> houses_;
};

} // namespace map
