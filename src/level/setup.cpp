/*
 * Turns the text rows of a house into a `LevelSetup`, and stops with a `LevelError` at the first
 * row it cannot use. `Reader` looks rows up and checks them; the functions after it each fill one
 * part of the setup, and `readSetup` runs them in turn. Ranges are checked here, so the rules can
 * divide by `maxScore` or draw a dragon without asking again. `parseLayout` stands apart and turns
 * a layout text into boxes.
 */
#include "level/setup.h"

#include "shell/helpers.h"

#include <fmt/core.h>

namespace level {
namespace {

// All or nothing: one field that is not a number spoils the whole list, so a caller never gets a
// shortened one.
std::optional<std::vector<double>> numbersIn(std::string_view list, char separator)
{
    std::vector<double> numbers;
    for (const std::string& field : string_split(list, separator)) {
        const auto number = toNumber(field);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Holds the table by reference, so it must not outlive it; `readSetup` keeps one just for its own
// run.
class Reader {
public:
    Reader(ParamTable& data_obj, HouseId house) : data_obj_(data_obj), house_(house) {}

    double getParam(const std::string& row) const { return number(row, data_obj_.text(row)); }
    double getLevelParam(const std::string& row) const { return number(row, data_obj_.text(row, house_)); }

    /// From a row such as "3;1_10;2". One that is absent or "0" has none.
    std::vector<std::pair<int, int>> pairs(const std::string& row) const
    {
        const std::string list = data_obj_.text(row, house_).value_or("0");
        std::vector<std::pair<int, int>> found;
        // An empty optional does not equal 0, so a real list, which is no single number, passes on
        // to the loop.
        if (toNumber(list) == 0)
            return found;
        // Entries part at "_", their sides at ";": "3;1_10;2" gives {3, 1} and {10, 2}.
        for (const std::string& entry : string_split(list, '_')) {
            const auto sides = numbersIn(entry, ';');
            if (!sides || sides->size() != 2)
                fail(row, fmt::format("holds \"{}\", which is not two numbers", entry));
            found.emplace_back(roundToInt(sides->front()), roundToInt(sides->back()));
        }
        return found;
    }

    std::vector<double> shippedCounts(const std::string& row) const
    {
        // Taken from the shipped houses, not through `text` as the other rows are.
        const auto counts = numbersIn(data_obj_.shippedHouses().value(house_, row).value_or(""), '_');
        if (!counts || counts->empty())
            fail(row, "is missing or is not a list of counts");
        return *counts;
    }

    // Never returns, which is why callers go on to use the checked value without an `else`.
    [[noreturn]] void fail(std::string_view row, std::string_view fault) const
    {
        throw LevelError(fmt::format("house {}: {} {}", house_.text(), row, fault));
    }

private:
    double number(std::string_view row, const std::optional<std::string>& text) const
    {
        // `text` is kept beside the value so that the message can tell an absent row from a
        // malformed one.
        const auto value = toNumber(text.value_or(""));
        if (!value || *value < 0)
            fail(row, text ? "is not a number from 0 up" : "is missing");
        return *value;
    }

    ParamTable& data_obj_;
    HouseId house_;
};

void readMedals(const Reader& reader, LevelSetup& setup)
{
    setup.maxScore = reader.getLevelParam("3star");
    // The marks below are divided by it. A negative value has already been refused by
    // `getLevelParam`.
    if (setup.maxScore == 0)
        reader.fail("3star", "is 0");
    // Medals are kept as fractions of `maxScore`: with 2000 for "3star" and 500 for "1star",
    // bronze is at 0.25. Gold has no row of its own and is at 0.95, here 1900.
    setup.medals[Medal::bronze] = reader.getLevelParam("1star") / setup.maxScore;
    setup.medals[Medal::silver] = reader.getLevelParam("2star") / setup.maxScore;
    setup.medals[Medal::gold] = 0.95;
}

// The rows go by element, the result by part: "4_0" for fire and "1_3" for water make a first part
// of 4 fire and 1 water, and a second of 3 water.
std::vector<Needs> parseTSVBalance(const Reader& reader)
{
    std::vector<Needs> parts;
    for (const Element element : elements) {
        const std::string row = nameOf(element) + "_elm_val";
        const std::vector<double> counts = reader.shippedCounts(row);
        // The first row sets the number of parts. `shippedCounts` never returns an empty list, so
        // `parts` is empty for that row alone.
        if (!parts.empty() && counts.size() != parts.size())
            reader.fail(row, "has another number of counts than the rows of the other elements");
        parts.resize(counts.size());
        for (std::size_t i = 0; i < counts.size(); ++i)
            parts[i][element] = std::max(0, roundToInt(counts[i]));
    }
    return parts;
}

void readPieces(const Reader& reader, LevelSetup& setup)
{
    // `piece` is the name on the board and `type` the start of the row's name; they differ for the
    // super pieces, where "super_fire" is read from "fire_scroll_cells".
    const auto get_places = [&](const std::string& piece, const std::string& type) {
        for (const auto& [col, row] : reader.pairs(type + "_cells")) {
            // Columns and rows count from 1, so 0 is refused as well.
            if (col < 1 || col > boardColumns || row < 1 || row > boardRows)
                reader.fail(type + "_cells", fmt::format("names {};{}, which is not on the board", col, row));
            setup.start_elems_arr[piece].insert({col, row});
        }
    };
    for (const std::string obstacle : {"empty", "wood", "brick"})
        get_places(obstacle, obstacle);
    for (const Element element : elements) {
        const std::string name = nameOf(element), frozen = "freeze_" + name;
        get_places(name, name);
        get_places("super_" + name, name + "_scroll");
        get_places(frozen, frozen);
        // From percent to a fraction: 25 becomes 0.25. `junk` below stays as the row has it.
        setup.shares[name] = reader.getLevelParam(name + "_element%") / 100;
        setup.shares[frozen] = reader.getLevelParam(frozen + "%") / 100;
    }
    setup.junk = reader.getLevelParam("junk_element%");
}

void readDragons(const Reader& reader, LevelSetup& setup)
{
    double total = 0;
    // Stores the running total that `drawKind` expects, and leaves out kinds with no weight: 30, 0
    // and 20 become 30 and 50.
    for (const DragonKind kind : allDragonKinds)
        if (const double weight = reader.getLevelParam(colourOf(kind) + "_dragon_prob"); weight > 0)
            setup.dragonKinds.push_back({kind, total += weight});
    // With no kinds there must be no waves either, since `drawKind` cannot take an empty list.
    if (setup.dragonKinds.empty())
        return;

    // "3;1" is a wave due at move 3 with a dragon of level 1, whose values are in rows shared by
    // all houses, such as "dragon_lvl_1_hp".
    for (const auto& [appear, lvl] : reader.pairs("dragon_on_turn")) {
        const std::string row = fmt::format("dragon_lvl_{}_", lvl);
        const double hp = reader.getParam(row + "hp");
        if (hp < 1)
            reader.fail(row + "hp", "is below 1");
        setup.waves.push_back({appear, lvl, hp, roundToInt(reader.getParam(row + "attack_turns"))});
    }
    // The key's last letter is Cyrillic.
    if (!setup.waves.empty())
        setup.weaknessFactor = reader.getParam("dragon_damage_\u0445");
}

} // namespace

std::string nameOf(Medal medal)
{
    // Indexed by the enum's value, so the names must follow its order. They are also part of the
    // medal pictures' file names.
    return std::array{"bronze", "silver", "gold"}[static_cast<std::size_t>(medal)];
}

LevelSetup readSetup(ParamTable& data_obj, HouseId house, bool cheats)
{
    const Reader reader(data_obj, house);
    LevelSetup setup{
        .house = house,
        .max_moves = roundToInt(reader.getLevelParam("max_moves")),
        .Balance_arr = parseTSVBalance(reader),
        .points_for_element = reader.getParam("points_for_element"),
        .extra_move_points = reader.getParam("extra_move_points"),
        .movesBuyLimit = roundToInt(reader.getParam("buy_moves_times")),
        .videoMovesLimit = roundToInt(reader.getParam("video_moves_times")),
    };
    readMedals(reader, setup);
    readPieces(reader, setup);
    readDragons(reader, setup);
    for (const Booster booster : boosters)
        setup.cooldowns[booster] = roundToInt(reader.getParam(nameOf(booster) + "_cooldown"));
    if (cheats) {
        // The number of parts stays, but each then needs a single fire. The real rows have been
        // read and checked by now, so a broken one fails with cheats too.
        Needs oneFire{};
        oneFire[Element::fire] = 1;
        std::ranges::fill(setup.Balance_arr, oneFire);
    }
    return setup;
}

std::vector<Box> parseLayout(std::string_view text)
{
    std::vector<Box> boxes;
    for (const std::string& line : string_split(text, '\n')) {
        const auto numbers = numbersIn(line, ',');
        if (!numbers || numbers->size() != 4)
            throw LevelError(fmt::format("xy.txt: line {} is not four numbers", boxes.size() + 1));
        const std::vector<double>& n = *numbers;
        // From a corner and a size to two corners: "10,20,30,40" becomes 10, 20, 40, 60.
        boxes.push_back({n[0], n[1], n[0] + n[2], n[1] + n[3]});
    }
    return boxes;
}

} // namespace level
