/// The kinds of piece: as the host describes them, and as each piece then carries them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace match3 {

/// A picture cut into frames of the piece size, numbered from 1 in reading order.
struct Sheet {
    std::string file;
    int columns = 0, rows = 1;
};

/// The picture if there is one, else the sheet, else a placeholder shape.
struct Look {
    std::string image{};
    std::optional<Sheet> sheet{};
};

struct ElementType {
    std::string type;
    Look look{};
};

struct SuperType {
    std::string name;
    Look look{};
    /// Patterns "X;Y": offsets in columns and rows, where a bare "-" or "+" is a ray to the board's edge.
    std::vector<std::string> scope{};
};

struct ObstacleType {
    std::string type;
    Look look{};
    /// The hits that break it; with 0 nothing ever harms it.
    int damage = 0;
    /// It never falls, slides or is shuffled.
    bool isStatic = false;
    /// For the host; the engine only hands them on.
    double frequency = 0, probability = 0;
};

/// What all pieces of one kind share.
struct ItemParams {
    /// A super piece carries its element's name and id.
    std::string type;
    /// Elements count up from 1, obstacles down from -1.
    int typeId = 0;
    Look look{};
    bool isSuper = false;
    std::string superName{};
    int damageMax = 0;
    bool isStatic = false;
    double frequency = 0, probability = 0;

    /// Super pieces too.
    bool isElement() const { return typeId > 0; }
    bool isBreakable() const { return damageMax > 0; }
};

struct ItemProps : ItemParams {
    int damage = 0;
    /// It lies in the scope of an activated super piece, and so cannot be chained.
    bool exposed = false;
    bool activated = false;
};

} // namespace match3
