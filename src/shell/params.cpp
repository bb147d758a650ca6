#include "shell/params.h"

#include "shell/helpers.h"
#include "shell/profile.h"
#include "stage/console_text.h"

#include <fmt/core.h>

#include <set>

namespace shell {
namespace {

using Row = std::vector<std::string>;

std::vector<Row> rowsOf(std::string_view table)
{
    std::vector<Row> rows;
    for (const std::string& line : string_split(table, '\n'))
        rows.push_back(string_split(line, '\t'));
    return rows;
}

std::string withDecimalPoint(const std::string& value)
{
    if (value.find(',') == value.npos)
        return value;
    std::string joined;
    for (const std::string& part : string_split(value, ','))
        joined += part + '.';
    return joined.substr(0, joined.size() - 1);
}

/// The names and values of one column below the header, where both are there.
std::vector<HouseTable::Cell> cellsOf(const std::vector<Row>& rows, std::size_t column)
{
    std::vector<HouseTable::Cell> cells;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (const Row& row = rows[i]; column < row.size() && !row[0].empty() && !row[column].empty())
            cells.emplace_back(row[0], withDecimalPoint(row[column]));
    return cells;
}

/// The first of the names that comes a second time, from the `first` on.
std::optional<std::string> givenTwice(const Row& names, std::size_t first = 0)
{
    std::set<std::string_view> seen;
    for (std::size_t i = first; i < names.size(); ++i)
        if (!seen.insert(names[i]).second)
            return printable(names[i]);
    return std::nullopt;
}

/// The names of the rows below the header.
Row rowNames(const std::vector<Row>& rows)
{
    Row names;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (!rows[i].empty())
            names.push_back(rows[i][0]);
    return names;
}

/// A global table that gives every booster offer and dragon level that the game can read has some 550 rows, ours
/// fewer than 50. A table full of rows that the game does not know is refused whole: the game would keep all of
/// them, a house's names once for each house.
constexpr std::size_t mostRows = 1000, longestName = 100;

/// Counted before the table is cut up, which takes many times its size.
std::optional<std::string> faultInLength(std::string_view table)
{
    std::size_t lines = 0;
    for (std::size_t start = 0; start < table.size();) {
        const std::size_t end = std::min(table.find('\n', start), table.size());
        lines += end > start;
        start = end + 1;
    }
    if (lines > mostRows + 1)
        return fmt::format("it has {} rows, more than the {} allowed", lines - 1, mostRows);
    return std::nullopt;
}

/// The first name that comes a second time, or that is too long.
std::optional<std::string> faultInNames(const Row& names)
{
    if (const auto name = givenTwice(names))
        return *name + " is given twice";
    const auto tooLong = std::ranges::find_if(names, [](const std::string& name) { return name.size() > longestName; });
    if (tooLong != names.end())
        return fmt::format("{} is a name of more than {} bytes", printable(*tooLong, 60), longestName);
    return std::nullopt;
}

/// A parameter's values that the game can play with. The shipped tables lie well inside: a least value is what play
/// needs, and a most one is five to a hundred times the largest shipped value, where play is still sound.
struct Range {
    /// A row's name, where "*" stands for any text.
    std::string_view rows;
    double least, most;
};

constexpr double mostTank = largestTank, mostGold = 20'000, mostMoves = 500, mostScore = 1'000'000;

/// The first that fits a name holds. A refreshed table's elixir cost of a level is also at most the tank.
constexpr Range globalRanges[] = {
    {"start_gold", 0, mostGold},
    {"elixir_max_start", 1, mostTank},
    {"elixir_cost_to_play", 1, mostTank},
    {"elixir_refill_time_min", 1, 24 * 60},
    {"elixir_video_bonus", 0, mostTank},
    {"*_gold_bonus", 0, mostGold},
    {"*_gold_bonus_rate", 0, mostGold},
    {"level_unlock_for_gold", 0, mostGold},
    {"buy_moves_times", 0, 100},
    {"buy_moves_bonus", 1, mostMoves},
    {"buy_moves_cost_x", 0, 10},
    {"video_moves_times", 0, 100},
    {"video_moves_bonus", 1, mostMoves},
    {"points_for_element", 0, 1000},
    {"dragon_damage_\u0445", 0, 100},
    {"extra_move_points", 0, 10'000},
    {"*_cooldown", 0, 100},
    {"dragon_lvl_*_hp", 1, 100'000},
    {"dragon_lvl_*_attack_turns", 1, 100},
    // The elixir refills, the moves and the booster offers.
    {"*_cost", 0, mostGold},
};

/// Beside these, the stars rise from 1star to 3star, and the lists name cells of the board.
constexpr Range houseRanges[] = {
    {"stars_to_play", 0, 3 * levelCount},
    {"max_moves", 1, mostMoves},
    {"?star", 1, mostScore},
    // The shares of the pieces.
    {"*%", 0, 100},
    {"*_dragon_prob", 0, 100},
    {"position", 0, 10'000},
};

/// "*" is any text, "?" any one letter.
bool fits(std::string_view pattern, std::string_view name)
{
    const auto star = pattern.find('*');
    if (star == pattern.npos)
        return pattern.size() == name.size() &&
               std::ranges::equal(pattern, name, [](char a, char b) { return a == '?' || a == b; });
    const std::string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return name.size() > head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

template <std::size_t count>
std::optional<std::string> faultInRange(const Range (&ranges)[count], const std::string& name, double number)
{
    const auto range = std::ranges::find_if(ranges, [&](const Range& range) { return fits(range.rows, name); });
    if (range == std::end(ranges) || (number >= range->least && number <= range->most))
        return std::nullopt;
    return fmt::format("{} is {}, not from {} to {}", printable(name), number, range->least, range->most);
}

bool isList(const std::string& row)
{
    return row.ends_with("_cells") || row.ends_with("_elm_val") || row == "dragon_on_turn";
}

bool isOptionalNumber(const std::string& row)
{
    return row == "stars_to_play" || row == "position";
}

std::vector<std::string> shareRows()
{
    std::vector<std::string> rows;
    for (const Element element : elements)
        rows.insert(rows.end(), {nameOf(element) + "_element%", "freeze_" + nameOf(element) + "%"});
    return rows;
}

std::vector<std::string> requiredNumbers()
{
    std::vector<std::string> rows = shareRows();
    rows.insert(rows.end(), {"max_moves", "1star", "2star", "3star", "junk_element%"});
    for (const DragonKind kind : allDragonKinds)
        rows.push_back(colourOf(kind) + "_dragon_prob");
    return rows;
}

/// Lists of cells and of dragons' waves are of pairs "a;b", the counts of house parts of numbers, joined by "_".
std::optional<std::string> faultInList(const std::string& row, const std::string& value)
{
    if (value.find_first_not_of("0123456789_; \r") != value.npos)
        return printable(row) + " is not a list of numbers";
    if (toNumber(value) == 0)
        return std::nullopt;
    const bool cells = row.ends_with("_cells"), waves = row == "dragon_on_turn";
    for (const std::string& entry : string_split(value, '_')) {
        const std::vector<std::string> sides = string_split(entry, ';');
        const auto side = [&](std::size_t index) { return toNumber(sides[index]).value_or(-1); };
        if (sides.size() != (cells || waves ? 2u : 1u))
            return fmt::format("{} holds \"{}\", which is not {}", printable(row), printable(entry),
                               cells || waves ? "a pair" : "a count");
        const bool inRange = cells   ? side(0) >= 1 && side(0) <= boardWidth && side(1) >= 1 && side(1) <= boardHeight
                             : waves ? side(0) >= 0 && side(0) <= mostMoves && side(1) >= 1 && side(1) <= 99
                                     : side(0) >= 0 && side(0) <= 999;
        if (!inRange)
            return fmt::format("{} holds \"{}\", which is out of range", printable(row), printable(entry));
    }
    return std::nullopt;
}

std::optional<std::string> faultInHouse(const HouseTable& table, HouseId house)
{
    if (table.column(house).empty())
        return "it is missing";
    for (const auto& [row, value] : table.column(house)) {
        if (isList(row)) {
            if (auto fault = faultInList(row, value))
                return fault;
            continue;
        }
        const auto number = toNumber(value);
        if (isOptionalNumber(row) && !number)
            return row + " is not a number";
        if (auto fault = number ? faultInRange(houseRanges, row, *number) : std::nullopt)
            return fault;
    }

    const auto number = [&](const std::string& row) { return toNumber(table.value(house, row).value_or("")); };
    for (const std::string& row : requiredNumbers())
        if (!number(row))
            return row + " is not a number";
    if (!(number("1star") < number("2star") && number("2star") < number("3star")))
        return "its stars do not rise from 1star to 3star";
    double shares = 0;
    for (const std::string& row : shareRows())
        shares += *number(row);
    if (std::abs(shares - 100) > 1e-9)
        return "its shares do not add up to 100";
    return std::nullopt;
}

} // namespace

HouseTable::HouseTable(std::string_view text)
{
    const std::vector<Row> rows = rowsOf(text);
    for (std::size_t column = 1; !rows.empty() && column < rows[0].size(); ++column)
        columns_.try_emplace(rows[0][column], cellsOf(rows, column));
}

const std::vector<HouseTable::Cell>& HouseTable::column(HouseId house) const
{
    static const std::vector<Cell> none;
    const auto found = columns_.find(house.text());
    return found == columns_.end() ? none : found->second;
}

std::optional<std::string> HouseTable::value(HouseId house, std::string_view row) const
{
    const std::vector<Cell>& cells = column(house);
    const auto last = std::ranges::find(cells.rbegin(), cells.rend(), row, &Cell::first);
    return last == cells.rend() ? std::nullopt : std::optional(last->second);
}

std::optional<std::string> ParamTable::text(const std::string& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ParamTable::text(const std::string& name, HouseId house) const
{
    return text(name + "_" + house.text());
}

double ParamTable::get_prm(const std::string& name) const
{
    return toNumber(text(name).value_or("")).value_or(0);
}

void ParamTable::load_prms_str(std::string_view table)
{
    for (const auto& [name, value] : cellsOf(rowsOf(table), 1))
        set(name, value);
}

void ParamTable::load_house_stats(HouseId house)
{
    const std::string id = house.text();
    for (const auto& [name, value] : (houses_loaded_str_ ? *houses_loaded_str_ : shippedHouses()).column(house)) {
        set(name, value);
        set(name + "_" + id, value);
        if (name == "position")
            set("hid_" + value, id);
    }
}

const HouseTable& ParamTable::shippedHouses()
{
    return shipped_ ? *shipped_ : shipped_.emplace(files_.read("data/houses.tsv"));
}

std::optional<std::string> faultInPrms(std::string_view table, const ParamTable* inForce)
{
    if (auto fault = faultInLength(table))
        return fault;
    const std::vector<Row> rows = rowsOf(table);
    const auto cells = cellsOf(rows, 1);
    if (cells.empty())
        return "it has no parameters";
    if (auto fault = faultInNames(rowNames(rows)))
        return fault;
    std::unordered_map<std::string, double> numbers;
    for (const auto& [name, value] : cells) {
        const auto number = toNumber(value);
        if (!number)
            return printable(name) + " is not a number";
        if (auto fault = faultInRange(globalRanges, name, *number))
            return fault;
        numbers[name] = *number;
    }
    const auto after = [&](const std::string& name) {
        const auto found = numbers.find(name);
        return found != numbers.end() ? found->second : inForce->get_prm(name);
    };
    if (inForce && after("elixir_cost_to_play") > after("elixir_max_start"))
        return "elixir_cost_to_play is more than the tank, elixir_max_start";
    return std::nullopt;
}

std::optional<std::string> faultInHouses(std::string_view table)
{
    if (auto fault = faultInLength(table))
        return fault;
    const std::vector<Row> rows = rowsOf(table);
    if (rows.empty() || rows[0].size() > levelCount + 1)
        return "it has more columns than houses";
    for (const Row& row : rows)
        if (row.size() > rows[0].size())
            return printable(row[0]) + " has more cells than the header";
    if (const auto house = givenTwice(rows[0], 1))
        return "house " + *house + " is given twice";
    if (auto fault = faultInNames(rowNames(rows)))
        return fault;
    const HouseTable houses(table);
    for (const HouseId house : allHouses())
        if (const auto fault = faultInHouse(houses, house))
            return fmt::format("house {}: {}", house.text(), *fault);
    return std::nullopt;
}

} // namespace shell
