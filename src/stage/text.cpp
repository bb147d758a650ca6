#include "stage/text.h"

#include "stage/draw_list.h"
#include "stage/stage.h"
#include "stage/utf8.h"

#include <fmt/core.h>

namespace stage {
namespace {

constexpr double lineHeight = 1.1;
constexpr Color outlineColor = rgb(0x3b, 0x21, 0x40);

/// A text that shrinks keeps its glyphs, and one that swells takes them twice or four times as large, so that neither
/// has its letters drawn anew on the way.
int glyphPixels(double size, double scale)
{
    const double step = std::exp2(std::ceil(std::log2(std::max(scale, 1.0)) - 0.1));
    return static_cast<int>(std::clamp(std::round(size * step), 8.0, 256.0));
}

} // namespace

std::string numberText(double number)
{
    return fmt::format("{:.14g}", number + 0.0);
}

Text::Text(Stage& stage, std::string_view text, double size, Font font)
    : Placeable(stage), size_(size), font_(font), outlined_(font == Font::cartonsix)
{
    setText(text);
}

void Text::setText(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    letters_.clear();
    length_ = 0;
    for (std::string_view rest = text_; !rest.empty();) {
        const Utf8Piece piece = utf8Piece(rest);
        rest.remove_prefix(piece.length);
        letters_.push_back({piece.code, length_ + tracking() / 2});
        length_ += stage().fonts().advance(font_, piece.code) + tracking();
    }
}

Text& Text::fitted(double width)
{
    if (length_ * size_ <= width)
        return *this;
    const double room = width / size_ - stage().fonts().advance(font_, U'\u2026') - tracking();
    std::string_view rest = text_;
    for (const Letter& letter : letters_) {
        if (letter.offset - tracking() / 2 + stage().fonts().advance(font_, letter.code) + tracking() > room)
            break;
        rest.remove_prefix(utf8Piece(rest).length);
    }
    std::string kept = text_.substr(0, text_.size() - rest.size());
    kept.erase(kept.find_last_not_of(' ') + 1);
    setText(kept + "\u2026");
    return *this;
}

double Text::tracking() const
{
    // Without a little more room, the outlines of the narrow display face would run together.
    return font_ == Font::cartonsix ? 0.02 : 0;
}

std::optional<Box> Text::bounds() const
{
    return Box::around({}, {length_ * size_, lineHeight * size_});
}

void Text::draw(const Canvas& canvas)
{
    const int pixels = glyphPixels(size_ * canvas.list.pixelsPerUnit, canvas.transform.yAxis.length());
    const Canvas line = canvas.within(Transform::placing({-length_ * size_ / 2, 0}, 0, {size_, size_}));
    if (emboss_) {
        drawLetters(line, pixels, {emboss_->first, emboss_->first, -0.025, outlined_});
        drawLetters(line, pixels, {emboss_->second, emboss_->second, 0.04, outlined_});
    }
    if (outlined_)
        drawLetters(line, pixels, {outlineColor, outlineColor, 0.012, true});
    drawLetters(line, pixels, {top_, bottom_});
}

/// The capitals stand in the middle of the line, and a gradient runs from their top to the baseline.
void Text::drawLetters(const Canvas& canvas, int pixels, const Pass& pass) const
{
    Fonts& fonts = stage().fonts();
    const double capHeight = fonts.capHeight(font_), baseline = capHeight / 2 + pass.drop;
    const auto colorAt = [&](double y) { return mix(pass.bottom, pass.top, std::clamp(-y / capHeight, 0.0, 1.0)); };
    for (const Letter& letter : letters_) {
        const auto& [picture, box] = fonts.glyph(font_, letter.code, pixels, pass.outline);
        if (picture)
            canvas.paint(Box::around(box.centre() + Vec{letter.offset, baseline}, box.size()),
                         {.texture = picture.get(), .top = colorAt(box.top), .bottom = colorAt(box.bottom)});
    }
}

} // namespace stage
