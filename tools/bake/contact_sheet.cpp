/*
 * Loads one picture at a time, trims it if asked, and draws it with its label into the next cell
 * of a grid, row by row.
 */
#include "bake/contact_sheet.h"

#include <algorithm>

namespace bake {

Picture contactSheet(const std::vector<Path>& files, const ContactLayout& layout)
{
    constexpr int margin = 4, labelHeight = 16;
    const int count = std::ssize(files);
    const int columns = std::min(layout.columns, count), rowHeight = layout.cell + labelHeight;
    // Rounds the row count up: 14 files in 6 columns give (14 + 5) / 6 = 3 rows.
    Picture sheet(columns * layout.cell, (count + columns - 1) / columns * rowHeight);

    const Cairo context = sheet.cairo();
    cairo_t* cairo = context.get();
    cairo_set_source_rgb(cairo, layout.ground.r, layout.ground.g, layout.ground.b);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_set_font_size(cairo, 11);

    for (int i = 0; i < count; ++i) {
        Picture picture = Picture::load(files[i]);
        // A wholly clear picture stays uncropped, since a crop to nothing would leave no size to
        // scale by.
        if (const Box ink = picture.inkBox(); layout.trim && !ink.empty())
            picture = picture.cropped(ink);
        const double left = i % columns * layout.cell, top = i / columns * rowHeight;
        // With a cell of 240 the longer side gets 232, so a picture 464 wide is drawn at 0.5.
        const double scale = std::min(1.0, (layout.cell - 2.0 * margin) / std::max(picture.width(), picture.height()));
        sheet.draw(picture, std::round(left + (layout.cell - picture.width() * scale) / 2),
                   std::round(top + (layout.cell - picture.height() * scale) / 2), scale);
        cairo_move_to(cairo, left + margin, top + rowHeight - margin);
        cairo_show_text(cairo, (files[i].parent_path().filename() / files[i].filename()).c_str());
    }
    return sheet;
}

} // namespace bake
