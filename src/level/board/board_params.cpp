/*
 * Translates a level's setup into the engine's parameters. `boardParams` fills in the grid,
 * chances and awards, then adds the piece types and one task per entry of the balance. Piece types
 * are plain strings built from element names, and other code finds pieces by these same strings,
 * so a change of spelling here must be made there too.
 */
#include "level/board/board_params.h"

#include "level/effects.h"

namespace level {
namespace {

using match3::Look;
using match3::Sheet;

// Both the building of frozen types and their recognition in `frozenElement` rest on this prefix.
constexpr std::string_view frozenPrefix = "freeze_";
/// The level counts the moves itself, since more can be bought.
constexpr int endlessMoves = 10'000'000;

std::string piecePicture(const std::string& name)
{
    return "image/interface/match3_elements/" + name + ".png";
}

// Crystal reaches two steps along each diagonal, fire the eight cells around, and sun the same
// eight directions but exactly two steps away. Green and water each name two opposite directions,
// with a bare sign in place of a distance.
std::vector<std::string> scopeOf(Element element)
{
    switch (element) {
    case Element::crystal: return {"-1;-1", "-2;-2", "+1;-1", "+2;-2", "+1;+1", "+2;+2", "-1;+1", "-2;+2"};
    case Element::fire: return {"-1;0", "-1;-1", "0;-1", "1;-1", "1;0", "1;1", "0;1", "-1;1"};
    case Element::green: return {std::string("0;-"), "0;+"};
    case Element::sun: return {"-2;0", "-2;-2", "0;-2", "2;-2", "2;0", "2;2", "0;2", "-2;2"};
    // Water leaves the switch for the return below it, which also gives the function a result on
    // every path.
    case Element::water: break;
    }
    return {std::string("-;0"), "+;0"};
}

void addPieces(match3::Params& params, double junk)
{
    for (const Element element : elements) {
        const std::string name = nameOf(element), frozen = std::string(frozenPrefix) + name;
        params.comboItems.push_back({name, {pictureOf(element)}});
        params.superItems.push_back({"super_" + name, {piecePicture("s_" + name)}, scopeOf(element)});
        // The sheet has 3 * 2 = 6 frames; `PieceEffects::replaced` plays frames 2 to 6 as the ice
        // splits.
        params.noComboItems.push_back({frozen, Look{.sheet = Sheet{piecePicture(frozen), 3, 2}}, 1});
    }
    // Assigning replaces the whole list. The second frame of the brick's sheet is its broken look,
    // shown by `PieceEffects::damage`. Of these pieces only the fish takes its frequency from the
    // setup.
    params.additionalItems = {
        {.type = "empty", .look = {piecePicture("empty")}, .damage = 0, .isStatic = true},
        {.type = "wood", .look = {piecePicture("wood")}, .damage = 1, .isStatic = true},
        {.type = "brick", .look = {.sheet = Sheet{piecePicture("brick_sheet"), 2, 1}}, .damage = 2, .isStatic = true},
        {.type = "boot", .look = {piecePicture("boot")}, .damage = 1},
        {.type = "fish", .look = {piecePicture("fish")}, .damage = 1, .frequency = junk, .probability = 1},
    };
}

std::vector<match3::Task> getTasksFromBalance(const std::vector<Needs>& balance)
{
    std::vector<match3::Task> tasks;
    for (const Needs& needs : balance) {
        match3::Task& task = tasks.emplace_back();
        // Each element gets an entry, even when nothing of it is needed, and
        // `Board::recordProgress` looks up each element by the same names. An empty balance gives
        // no tasks.
        for (const Element element : elements)
            task.items[nameOf(element)] = needs[element];
    }
    return tasks;
}

} // namespace

match3::Params boardParams(const LevelSetup& setup)
{
    match3::Params params{
        .gridWidth = boardColumns,
        .gridHeight = boardRows,
        .cellSize = cellSize,
        .itemSize = 33,
        .cellImage = {"image/interface/bg_elements/tile_1.png", "image/interface/bg_elements/tile_2.png",
                      "image/interface/bg_elements/tile_3.png"},
        .randomBgImage = true,
        .initPlaces = setup.start_elems_arr,
        .probability = setup.shares,
        .minAvailableCombos = 1,
        .maxAvailableMoves = endlessMoves,
        .comboToSuper = 8,
        .awards = {.value = std::vector(elements.size(), setup.points_for_element)},
    };
    // Cells that start as "empty" are also passed as transparent cells. Without such an entry the
    // engine's default stays.
    if (const auto gaps = setup.start_elems_arr.find("empty"); gaps != setup.start_elems_arr.end())
        params.transparentCells = gaps->second;
    addPieces(params, setup.junk);
    params.tasks = getTasksFromBalance(setup.Balance_arr);
    return params;
}

std::optional<Element> frozenElement(std::string_view pieceType)
{
    // For "freeze_" followed by a name, the seven characters of the prefix are cut off and the
    // rest is looked up among the elements.
    return pieceType.starts_with(frozenPrefix) ? named(elements, pieceType.substr(frozenPrefix.size())) : std::nullopt;
}

} // namespace level
