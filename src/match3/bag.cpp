/*
 * Turns the shares of the pieces into a list with repeated entries, so that an even pick from it
 * is a weighted one. `elements_` holds the part that comes from `comboItems`.
 */
#include "match3/bag.h"

#include "match3/error.h"

#include <fmt/core.h>

namespace match3 {
namespace {

constexpr int bagSize = 150;

void checkShares(const std::map<std::string, double>& shares, const Catalog& catalog)
{
    double sum = 0;
    for (const auto& [name, share] : shares) {
        // Called for its check of the name; the result is not needed.
        catalog.getItemParams(name);
        sum += share;
    }
    // Sums of hundredths are not exact, so the last digits are left out.
    if (!shares.empty() && fmt::format("{:.14g}", sum) != "1")
        throw Error("Match3: The probabilities of items are not correct!");
}

int copiesOf(const std::string& type, const std::map<std::string, double>& shares)
{
    if (shares.empty())
        return 1;
    return shares.contains(type) ? copiesInBag(shares.at(type)) : 0;
}

} // namespace

int copiesInBag(double share)
{
    // The 0.4 rounds a half down: 0.25 gives 37.5 and so 37 entries, 0.125 gives 18.75 and so 19.
    return std::max(0, static_cast<int>(std::floor(bagSize * share + 0.4)));
}

Bag::Bag(const Params& params, const Catalog& catalog)
{
    checkShares(params.probability, catalog);
    const auto fill = [&](const auto& candidates) {
        for (const auto& candidate : candidates)
            entries_.insert(entries_.end(), copiesOf(candidate.type, params.probability),
                            &catalog.getItemParams(candidate.type));
    };
    fill(params.comboItems);
    // Copied between the two fills, before the other pieces join.
    elements_ = entries_;
    fill(params.noComboItems);
    if (entries_.empty() || params.comboItems.empty())
        throw Error("M3Brain: no type for new items!");

    // Reached when the shares leave the elements without an entry; each of them then gets one.
    if (elements_.empty())
        for (const ElementType& element : params.comboItems)
            elements_.push_back(&catalog.getItemParams(element.type));
}

} // namespace match3
