/// Gives the host's kinds of piece their ids, and finds them by name.
#pragma once

#include "match3/params.h"

namespace match3 {

class Catalog {
public:
    explicit Catalog(const Params& params);
    /// Pieces point into it.
    Catalog(const Catalog&) = delete;

    /// By type name or super name. Throws `Error` for a name that no kind has.
    const ItemParams& getItemParams(std::string_view name) const;
    /// Null for an element without a super piece.
    const ItemParams* superOf(int typeId) const;

private:
    std::vector<ItemParams> kinds_;
};

} // namespace match3
