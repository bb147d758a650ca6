/// The weighted choice of new pieces.
#pragma once

#include "match3/catalog.h"
#include "stage/random.h"

namespace match3 {

class Bag {
public:
    /// Throws `Error` when the shares are wrong or leave nothing to draw.
    Bag(const Params& params, const Catalog& catalog);

    const ItemParams& chooseItemType(stage::Random& random) const { return *random.pick(entries_); }
    /// Never an obstacle: one of the bag's elements, or any element when it holds none.
    const ItemParams& chooseElement(stage::Random& random) const { return *random.pick(elements_); }

private:
    std::vector<const ItemParams*> entries_, elements_;
};

/// How many entries of the bag a share is worth.
int copiesInBag(double share);

} // namespace match3
