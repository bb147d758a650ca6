/*
 * Measures letters and renders them as textures through FreeType. `Fonts` opens a `Face` when its
 * font is first used and passes calls on to it. The face measures in the font's own units divided
 * by its em, renders at a given pixel size, and keeps both results for its whole life.
 */
#include "stage/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <map>
#include <unordered_map>

namespace stage {

class Fonts::Face {
public:
    Face(const Files& files, const FilePath& file) : bytes_(files.read(file))
    {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned from here on, so that the library is closed even when the constructor throws
        // below.
        library_.reset(library);
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), std::ssize(bytes_), 0, &face_))
            throw FileError(file, "not a font");
        FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE);
        capHeight = inEms(face_->glyph->metrics.horiBearingY);
    }

    double advance(char32_t letter)
    {
        const auto [entry, isNew] = advances_.try_emplace(letter);
        // A letter that cannot be loaded keeps the 0 that `try_emplace` gave it, and is not tried
        // again.
        if (isNew && FT_Load_Char(face_, letter, FT_LOAD_NO_SCALE) == 0)
            entry->second = inEms(face_->glyph->metrics.horiAdvance);
        return entry->second;
    }

    const Glyph& glyph(char32_t letter, int pixels, bool outlined)
    {
        // A `std::map` does not move its entries, so the reference given out stays good while
        // later glyphs are added.
        const auto [entry, isNew] = glyphs_.try_emplace({letter, pixels, outlined});
        if (isNew)
            entry->second = render(letter, pixels, outlined);
        return entry->second;
    }

    double capHeight = 0;

private:
    double inEms(FT_Pos units) const { return static_cast<double>(units) / face_->units_per_EM; }

    Glyph render(char32_t letter, int pixels, bool outlined)
    {
        FT_Glyph shape = nullptr;
        if (FT_Set_Pixel_Sizes(face_, 0, pixels) ||
            FT_Load_Char(face_, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face_->glyph, &shape))
            return {};
        if (outlined) {
            FT_Stroker stroker = nullptr;
            FT_Stroker_New(library_.get(), &stroker);
            // The stroker takes its radius in 64ths of a pixel: at 50 pixels, 0.06 * 50 * 64 is
            // 192, or 3 pixels.
            FT_Stroker_Set(stroker, std::lround(outlineWidth * pixels * 64), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps only the outer border, which gives the letter grown as one solid shape, and
            // frees the shape it replaces.
            FT_Glyph_StrokeBorder(&shape, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        // On success `shape` becomes the bitmap and the outline is freed; on failure it stays the
        // outline. Either way one `FT_Done_Glyph` is due.
        const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        Glyph result = drawn ? toGlyph(*reinterpret_cast<FT_BitmapGlyph>(shape), pixels) : Glyph{};
        FT_Done_Glyph(shape);
        return result;
    }

    /// A clear pixel all round keeps the edges smooth wherever the letter falls.
    static Glyph toGlyph(const FT_BitmapGlyphRec& source, double pixels)
    {
        const int width = source.bitmap.width, height = source.bitmap.rows;
        if (width == 0 || height == 0)
            return {};
        Bitmap bitmap(width + 2, height + 2);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                std::fill_n(bitmap.at(x + 1, y + 1), 4, source.bitmap.buffer[y * source.bitmap.pitch + x]);
        // FreeType counts `top` upwards from the baseline, while the box runs downwards, hence the
        // sign. The 1 is the clear pixel: a top of 20 at 40 pixels gives -21 / 40, or -0.525.
        const double left = source.left - 1, top = -source.top - 1;
        const Box box{left / pixels, top / pixels, (left + bitmap.width) / pixels, (top + bitmap.height) / pixels};
        return {Texture::of("glyph", std::move(bitmap)), box};
    }

    // FreeType reads from these bytes while the face is open and does not copy them. Declared
    // before `library_`, they are destroyed after it.
    std::string bytes_;
    /// Closing the library closes its face.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;
    std::unordered_map<char32_t, double> advances_;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
};

Fonts::Fonts(const Files& files) : files_(files) {}

Fonts::~Fonts() = default;

double Fonts::advance(Font font, char32_t letter)
{
    return face(font).advance(letter);
}

double Fonts::capHeight(Font font)
{
    return face(font).capHeight;
}

const Glyph& Fonts::glyph(Font font, char32_t letter, int pixels, bool outlined)
{
    return face(font).glyph(letter, pixels, outlined);
}

Fonts::Face& Fonts::face(Font font)
{
    // In the order of `Font`, whose value is the index.
    constexpr const char* files[] = {"fonts/cartonsix.otf", "fonts/system.ttf", "fonts/system_bold.ttf"};
    const auto index = static_cast<std::size_t>(font);
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!faces_[index])
        faces_[index] = std::make_unique<Face>(files_, files[index]);
    return *faces_[index];
}

} // namespace stage
