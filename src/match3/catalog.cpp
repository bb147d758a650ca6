/*
 * Flattens the host's lists of pieces into one list of kinds with numeric ids, and searches it by
 * name or id. Only the constructor fills the list, so what the lookups hand out stays valid as
 * long as the catalog.
 */
#include "match3/catalog.h"

#include "match3/error.h"

#include <fmt/core.h>

namespace match3 {

Catalog::Catalog(const Params& params)
{
    int id = 0;
    for (const ElementType& element : params.comboItems)
        kinds_.push_back({.type = element.type, .typeId = ++id, .look = element.look});

    // The count runs on through both lists: two and then three types get -1 to -5.
    id = 0;
    for (const auto* obstacles : {&params.noComboItems, &params.additionalItems})
        for (const ObstacleType& obstacle : *obstacles)
            kinds_.push_back({.type = obstacle.type,
                              .typeId = --id,
                              .look = obstacle.look,
                              .damageMax = obstacle.damage,
                              .isStatic = obstacle.isStatic,
                              .frequency = obstacle.frequency,
                              .probability = obstacle.probability});

    id = 0;
    for (const SuperType& super : params.superItems) {
        // Supers pair with elements by position: with three elements, the second super gets id 2,
        // and a fourth throws before the index below overruns.
        if (id == std::ssize(params.comboItems))
            throw Error(fmt::format("M3Brain: the super item \"{}\" has no element!", super.name));
        const std::string& type = params.comboItems[id].type;
        kinds_.push_back({.type = type, .typeId = ++id, .look = super.look, .isSuper = true, .superName = super.name});
    }
}

const ItemParams& Catalog::getItemParams(std::string_view name) const
{
    // A super shares its element's type, so only its super name finds it.
    for (const ItemParams& kind : kinds_)
        if (name == (kind.isSuper ? kind.superName : kind.type))
            return kind;
    throw Error(fmt::format("M3Brain: unknown type \"{}\"!", name));
}

const ItemParams* Catalog::superOf(int typeId) const
{
    for (const ItemParams& kind : kinds_)
        if (kind.isSuper && kind.typeId == typeId)
            return &kind;
    return nullptr;
}

} // namespace match3
