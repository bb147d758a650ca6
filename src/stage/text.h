/// One line of text, centred on its position. The display face carries a thin dark outline, so that it reads on sky
/// and on panels alike.
#pragma once

#include "stage/fonts.h"
#include "stage/node.h"

namespace stage {

/// A number's shortest form: a whole number has no decimal point.
std::string numberText(double number);

class Text : public Placeable<Text> {
public:
    Text(Stage& stage, std::string_view text, double size, Font font = Font::cartonsix);

    const std::string& text() const { return text_; }
    /// Costs nothing when the text stays the same.
    void setText(std::string_view text);
    void setNumber(double number) { setText(numberText(number)); }
    /// Where the text is wider than `width`, cuts it after a letter and ends it in "…", so that it is no wider.
    Text& fitted(double width);

    Text& colored(Color color) { return gradient(color, color); }
    Text& gradient(Color top, Color bottom) { return top_ = top, bottom_ = bottom, *this; }
    /// Copies just above and below the letters make them stand out.
    Text& embossed(Color highlight, Color shadow) { return emboss_ = {highlight, shadow}, *this; }
    /// Gives the system faces the outline too.
    Text& outlined() { return outlined_ = true, *this; }
    /// At the foot of the letters.
    Color color() const { return bottom_; }

    std::optional<Box> bounds() const override;

protected:
    void draw(const Canvas& canvas) override;

private:
    struct Letter {
        char32_t code;
        /// From the left end, in fractions of the font size.
        double offset;
    };
    struct Pass {
        Color top, bottom;
        double drop = 0;
        bool outline = false;
    };

    void drawLetters(const Canvas& canvas, int pixels, const Pass& pass) const;
    /// Room beside each letter, in fractions of the font size.
    double tracking() const;

    std::string text_;
    double size_;
    Font font_;
    bool outlined_;
    Color top_, bottom_;
    std::optional<std::pair<Color, Color>> emboss_;
    std::vector<Letter> letters_;
    double length_ = 0;
};

} // namespace stage
