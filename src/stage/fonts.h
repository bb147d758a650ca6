/// The game's type faces: how wide their letters are, and pictures of them at any size.
#pragma once

#include "stage/platform.h"
#include "stage/texture.h"

#include <array>

namespace stage {

enum class Font { cartonsix, system, systemBold };

struct Glyph {
    /// None for a blank.
    std::shared_ptr<const Texture> picture;
    /// Around the pen's place on the baseline, in fractions of the font size.
    Box box;
};

/// A face is read when it is first used; a missing or damaged one is a `FileError`. Lengths are in fractions of the
/// font size.
class Fonts {
public:
    /// How far an outline reaches beyond its letter.
    static constexpr double outlineWidth = 0.06;

    explicit Fonts(const Files& files);
    ~Fonts();

    double advance(Font font, char32_t letter);
    double capHeight(Font font);
    /// White, drawn for a font size of `pixels`; with `outlined`, grown by the outline's width.
    const Glyph& glyph(Font font, char32_t letter, int pixels, bool outlined);

private:
    class Face;

    Face& face(Font font);

    const Files& files_;
    std::array<std::unique_ptr<Face>, 3> faces_;
};

} // namespace stage
