/// The game's balance: the global parameters and the per-house ones, from two tab-separated tables.
#pragma once

#include "shell/documents.h"
#include "shell/vocabulary.h"

#include <unordered_map>

namespace shell {

/// The per-house table, cut into cells once.
class HouseTable {
public:
    /// A row's name and one house's value.
    using Cell = std::pair<std::string, std::string>;

    explicit HouseTable(std::string_view text);

    /// The house's cells that are not empty; none when the header lacks it.
    const std::vector<Cell>& column(HouseId house) const;
    std::optional<std::string> value(HouseId house, std::string_view row) const;

private:
    std::unordered_map<std::string, std::vector<Cell>> columns_;
};

class ParamTable {
public:
    explicit ParamTable(const Files& files) : files_(files) {}

    LoaderData loader;
    /// What the level window asks for opening a star-locked house.
    int price = 0;

    /// The stored text, with "." as the decimal point.
    std::optional<std::string> text(const std::string& name) const;
    /// The house's own value, once its column has been loaded.
    std::optional<std::string> text(const std::string& name, HouseId house) const;
    /// 0 when absent or not a number.
    double get_prm(const std::string& name) const;
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void clear(const std::string& name) { values_.erase(name); }

    /// Adds and replaces global parameters.
    void load_prms_str(std::string_view table);
    /// From now on houses are loaded from this text instead of the shipped table.
    void load_houses_str(std::string_view table) { houses_loaded_str_.emplace(table); }
    /// Stores each of the house's values under its bare name, and under that name with the house's id.
    void load_house_stats(HouseId house);
    /// "data/houses.tsv" as it came with the game.
    const HouseTable& shippedHouses();

private:
    const Files& files_;
    std::unordered_map<std::string, std::string> values_;
    std::optional<HouseTable> shipped_, houses_loaded_str_;
};

/// These say why the game could not play from a table, or nothing when it could: a value that is not a number, or
/// that lies outside what the game can play with, is enough, and so are a name twice and a table that holds far more
/// rows, or far longer names, than the game reads. A global table that would be loaded over values in force
/// may not raise the cost of a level above the tank that they give.
std::optional<std::string> faultInPrms(std::string_view table, const ParamTable* inForce = nullptr);
std::optional<std::string> faultInHouses(std::string_view table);

} // namespace shell
