#include "art/registry.h"

#include "art/sequences.h"

#include <fmt/core.h>

namespace art {
namespace {

DragonSet dragonSet(DragonKind kind)
{
    if (kind == DragonKind::blue)
        return {.id = kind, .hp = 1, .col_r = 70, .s = 5, .dx = 10, .dy = 40, .reload = 12s, .painAct = "Angry"};
    return {.id = kind, .hp = 3, .col_r = 80, .s = 5, .dx = 20, .dy = 30, .reload = 5s, .painAct = "Angry"};
}

} // namespace

ArtRegistry::ArtRegistry(Shell& shell) : shell_(shell), sheets_(shell.platform.files)
{
    // Game time stands still while a frame is being worked on, so loading is measured by the machine's clock.
    const auto began = std::chrono::steady_clock::now();
    using enum DragonKind;
    for (const DragonKind kind : {red, blue, ice, stone, black})
        list.push_back(&(sets[kind] = dragonSet(kind)));
    for (const char* name : {"gfx_1", "boom", "elements", "wood_n_ice", "brick"})
        loadEffects(name, 1);
    loadEffects("gfx_finals", 0);

    for (const HouseId house : allHouses()) {
        for (const char* name : {"house.png", "setka.png", "aparts.png"})
            if (const FilePath picture = house.picture(name); picture.folder == Folder::documents)
                fetched_[picture.name] = {house, name};
        if (const FilePath miniature = house.miniature(); miniature.folder == Folder::documents)
            fetched_[miniature.name] = {house, ""};
    }
    shell.stage.pictures().limitFetched([this](const std::string& picture) { return bakedSize(picture); });

    const std::string report = fmt::format("loading art: {}ms", (std::chrono::steady_clock::now() - began) / 1ms);
    shell.show_msg(report);
    shell.print(report);
}

ArtRegistry::~ArtRegistry()
{
    shell_.stage.pictures().limitFetched({});
}

/// A house's parts are made at the size that its sheet states; its other pictures and its miniature at the size of
/// those that come with the game.
std::optional<Vec> ArtRegistry::bakedSize(const std::string& picture)
{
    const auto found = fetched_.find(picture);
    if (found == fetched_.end())
        return std::nullopt;
    const auto& [house, name] = found->second;
    Pictures& pictures = shell_.stage.pictures();
    try {
        if (name.empty())
            return pictures.sizeOf(HouseId{}.miniature());
        if (name != "aparts.png")
            return pictures.sizeOf(HouseId{}.picture(name));
        const SheetLayout& layout = sheets_.load(partsSheet(house)).getSheet();
        return Vec{static_cast<double>(layout.sheetContentWidth), static_cast<double>(layout.sheetContentHeight)};
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void ArtRegistry::loadEffects(const std::string& name, int loopFlag)
{
    ArtSheet& sheet = sheets_.load("image.animation." + name);
    // Effects are drawn in the level, and one on the map; each of them asks for the sheets while it is on.
    const auto image = ImageSheet::load(shell_.stage, "image/animation/" + name + ".png", sheet.getSheet(),
                                        ImageSheet::Ready::onRequest);
    effectSheets_.push_back(image);
    shell_.print(fmt::format("_add_decor:\t{}\t{}", name, loopFlag));
    const auto sequences = std::make_shared<std::vector<ArtSequence>>(cutEffects(sheet, name, loopFlag));
    for (const ArtSequence& effect : *sequences) {
        shell_.print(fmt::format("_add_decor_obj:\t{}\t{}\t{}\t{}", name, stage::printable(effect.name), effect.start,
                                 effect.count));
        links[effect.name] = {image, sequences, effect.name};
    }
}

void ArtRegistry::loadData(DragonKind kind)
{
    DragonSet& set = sets.at(kind);
    ArtSheet& sheet = sheets_.load("image.dragons." + nameOf(kind));
    set.image = ImageSheet::load(shell_.stage, "image/dragons/" + nameOf(kind) + ".png", sheet.getSheet());
    if (set.sequences.empty())
        set.sequences = cutActs(sheet);
}

void ArtRegistry::readyEffects()
{
    if (!effectsReady_.empty())
        return;
    for (const auto& sheet : effectSheets_)
        effectsReady_.push_back(shell_.stage.pictures().readied(sheet->picture));
}

void ArtRegistry::releaseArt()
{
    for (DragonSet* set : list)
        set->image.reset();
    effectsReady_.clear();
}

std::shared_ptr<const void> ArtRegistry::readied(const std::string& key) const
{
    const auto found = links.find(key);
    return found == links.end() ? nullptr : shell_.stage.pictures().readied(found->second.image->picture);
}

Sprite& ArtRegistry::addGfx(Group& group, Vec position, const std::string& key) const
{
    const auto found = links.find(key);
    if (found != links.end()) {
        const ArtLink& link = found->second;
        return group.add<Sprite>(link.image, *link.sequences).at(position).play(link.id);
    }
    // A missing effect must not end the game in the middle of a move. The caller still gets a sprite to place and
    // tween, but it shows nothing and has already ended, so an effect layer drops it at its next turn.
    shell_.print(fmt::format("addGfx: no sheet holds the effect \"{}\"", stage::printable(key)));
    // Its picture is that of any sheet, even one that holds no effect.
    const std::vector<ArtSequence> ended{{.name = key, .start = 1, .count = 1, .time = {}, .loopCount = 1}};
    return group.add<Sprite>(effectSheets_.front(), ended).at(position).hidden();
}

std::string ArtRegistry::partsSheet(HouseId house) const
{
    return fmt::format("image.houses.{}.{}.aparts", nameOf(house.loc), house.lvl);
}

std::shared_ptr<const ImageSheet> ArtRegistry::houseParts(HouseId house)
{
    ArtSheet& sheet = sheets_.load(partsSheet(house));
    return ImageSheet::load(shell_.stage, house.picture("aparts.png"), sheet.getSheet());
}

} // namespace art
