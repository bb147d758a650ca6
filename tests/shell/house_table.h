/// The smallest per-house table that the game could play from.
#pragma once

#include "shell/vocabulary.h"

#include <map>

/// Every house has the same values, but for the `changes` to the last one.
inline std::string houseTable(const std::map<std::string, std::string>& changes = {})
{
    std::map<std::string, std::string> rows{{"max_moves", "25"},      {"1star", "600"},       {"2star", "900"},
                                            {"3star", "1200"},        {"junk_element%", "0"}, {"stars_to_play", "0"},
                                            {"wood_cells", "3;1_4;1"}};
    for (const shell::Element element : shell::elements)
        rows.insert({{nameOf(element) + "_element%", "19,5"}, {"freeze_" + nameOf(element) + "%", "0.5"}});
    for (const shell::DragonKind kind : shell::allDragonKinds)
        rows[colourOf(kind) + "_dragon_prob"] = "1";

    std::string table = "name";
    for (const shell::HouseId house : shell::allHouses())
        table += '\t' + house.text();
    for (const auto& [name, value] : rows) {
        table += '\n' + name;
        for (int level = 1; level < shell::levelCount; ++level)
            table += '\t' + value;
        table += '\t' + (changes.contains(name) ? changes.at(name) : value);
    }
    return table + '\n';
}
