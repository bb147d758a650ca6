#include "shell/params.h"

#include "shell/helpers.h"

#include <fmt/core.h>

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

std::optional<std::string> faultInHouse(const HouseTable& table, HouseId house)
{
    if (table.column(house).empty())
        return "it is missing";
    for (const auto& [row, value] : table.column(house)) {
        if (isList(row) && value.find_first_not_of("0123456789_; \r") != value.npos)
            return row + " is not a list of numbers";
        if (isOptionalNumber(row) && !toNumber(value))
            return row + " is not a number";
    }

    const auto number = [&](const std::string& row) { return toNumber(table.value(house, row).value_or("")); };
    for (const std::string& row : requiredNumbers())
        if (!number(row))
            return row + " is not a number";
    if (number("3star") <= 0)
        return "3star is not above 0";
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

std::optional<std::string> faultInPrms(std::string_view table)
{
    const auto cells = cellsOf(rowsOf(table), 1);
    if (cells.empty())
        return "it has no parameters";
    for (const auto& [name, value] : cells)
        if (!toNumber(value))
            return name + " is not a number";
    return std::nullopt;
}

std::optional<std::string> faultInHouses(std::string_view table)
{
    const HouseTable houses(table);
    for (const HouseId house : allHouses())
        if (const auto fault = faultInHouse(houses, house))
            return fmt::format("house {}: {}", house.text(), *fault);
    return std::nullopt;
}

} // namespace shell
