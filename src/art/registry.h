/// The art registry: the dragon kinds with their acts, the effect animations by key, and the houses' part sheets.
#pragma once

#include "art/sheets.h"

namespace art {

using ArtSequence = Sequence;

struct DragonSet {
    DragonKind id;
    int hp;
    /// The radius within which a touch hits it, before scaling.
    double col_r;
    /// Flying speed.
    double s;
    /// Where the sprite stands in the dragon's group.
    double dx, dy;
    Millis reload;
    std::string painAct;
    /// Empty until the kind is first loaded.
    std::vector<ArtSequence> sequences;
    /// Only between `loadData` and `releaseArt`.
    std::shared_ptr<const ImageSheet> image;
};

struct ArtLink {
    std::shared_ptr<const ImageSheet> image;
    /// Every sequence of the sheet, in one list that all its links share.
    std::shared_ptr<std::vector<ArtSequence>> sequences;
    std::string id;
};

/// A missing or damaged description or picture is a `FileError` that names the file.
class ArtRegistry {
public:
    /// Loads the effect sheets, and tells the pictures how large those of the packs are made.
    explicit ArtRegistry(Shell& shell);
    ArtRegistry(const ArtRegistry&) = delete;
    ~ArtRegistry();

    std::map<DragonKind, DragonSet> sets;
    /// The same sets, in the order they were made.
    std::vector<DragonSet*> list;
    std::map<std::string, ArtLink> links;

    void loadData(DragonKind kind);
    /// Keeps the effect sheets' pictures ready, which the level asks for when it is set up. Until then an effect's
    /// picture is loaded when it is first drawn.
    void readyEffects();
    /// Drops the dragons' pictures, and the effects' readiness; the sequences and links stay.
    void releaseArt();
    /// Keeps the picture of the sheet that holds the effect ready while the result lives. Empty for an unknown key.
    std::shared_ptr<const void> readied(const std::string& key) const;

    /// A sprite that plays the effect, added to the group. For a key that no sheet holds, a line on the console and a
    /// hidden sprite that has already ended.
    Sprite& addGfx(Group& group, Vec position, const std::string& key) const;
    /// Frame i is part i of the house.
    std::shared_ptr<const ImageSheet> houseParts(HouseId house);

private:
    void loadEffects(const std::string& name, int loopFlag);
    std::string partsSheet(HouseId house) const;
    std::optional<Vec> bakedSize(const std::string& picture);

    Shell& shell_;
    SheetLibrary sheets_;
    /// Each picture that a pack brings, by its name, with its house and its file name within the house.
    std::map<std::string, std::pair<HouseId, std::string>> fetched_;
    std::vector<std::shared_ptr<const ImageSheet>> effectSheets_;
    std::vector<std::shared_ptr<const void>> effectsReady_;
};

} // namespace art
