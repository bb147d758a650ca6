/*
 * Packs small bitmaps side by side on shelves, which are strips across shared pages, and gives a
 * larger bitmap a page to itself. Space comes back through ownership alone: the slots on a shelf
 * hold one lease between them, and the shelf may be overwritten once the last of them is gone.
 * Making, writing and destroying pages needs the GL context current on the calling thread.
 */
#include "host/render/atlas.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <bit>

namespace host {
namespace {

using namespace stage;

constexpr int pageSide = 2048;
/// Of the pages that are added during play: making a whole one would take longer than a frame.
constexpr int laterPageHeight = 512;
constexpr int whiteSide = 2;

std::atomic<std::size_t> pageBytes = 0;

std::size_t bytesOf(Vec size)
{
    return static_cast<std::size_t>(size.x * size.y) * 4;
}

bool sharesPage(const Bitmap& bitmap)
{
    // A height of 320 gets a shelf of 320, which fits a later page of 512 below the 2 white rows.
    // So the search in `store` ends at the latest on a page it has just added.
    return bitmap.width <= pageSide / 2 && bitmap.height <= 320;
}

/// Few heights, so that shelves fill up and get reused.
int shelfHeight(int height)
{
    // 100 goes up in steps of 64 / 4 = 16 and becomes 112; 20 goes up in steps of 8 and becomes
    // 24.
    const int step = std::max<int>(8, std::bit_floor<unsigned>(height) / 4);
    return (height + step - 1) / step * step;
}

} // namespace

Page::Page(int width, int height) : size_{static_cast<double>(width), static_cast<double>(height)}
{
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pageBytes += bytesOf(size_);
}

Page::~Page()
{
    glDeleteTextures(1, &id_);
    pageBytes -= bytesOf(size_);
}

std::size_t Page::bytesInUse()
{
    return pageBytes;
}

Box Page::write(const Bitmap& bitmap, int x, int y)
{
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    return {(x + 1) / size_.x, (y + 1) / size_.y, (x + bitmap.width - 1) / size_.x, (y + bitmap.height - 1) / size_.y};
}

Atlas::Atlas()
{
    addPage();
}

Slot Atlas::store(const Bitmap& bitmap)
{
    if (!sharesPage(bitmap)) {
        const auto page = std::make_shared<Page>(bitmap.width, bitmap.height);
        return {page, page->write(bitmap, 0, 0)};
    }
    for (std::size_t index = 0;; ++index) {
        auto& [page, height, shelves] = index < pages_.size() ? pages_[index] : addPage();
        if (Shelf* shelf = findShelf(shelves, height, bitmap.width, shelfHeight(bitmap.height))) {
            auto lease = shelf->lease.lock();
            if (!lease)
                shelf->lease = lease = std::make_shared<bool>();
            // This never goes down: the room of a single slot that is gone stays taken until the
            // whole shelf's lease expires.
            shelf->filled += bitmap.width;
            return {page, page->write(bitmap, shelf->filled - bitmap.width, shelf->top), lease};
        }
    }
}

void Atlas::dropEmptyPages()
{
    // Slots hold their page too, so a count of one means that only `pages_` is left. The first
    // page is passed over because `firstPage` relies on it.
    const auto empty = [](const SharedPage& shared) { return shared.page.use_count() == 1; };
    pages_.erase(std::remove_if(pages_.begin() + 1, pages_.end(), empty), pages_.end());
}

Atlas::SharedPage& Atlas::addPage()
{
    Bitmap corner(whiteSide, whiteSide);
    std::ranges::fill(corner.pixels, 255);
    const int height = pages_.empty() ? pageSide : laterPageHeight;
    SharedPage& added = pages_.emplace_back(SharedPage{std::make_shared<Page>(pageSide, height), height});
    added.page->write(corner, 0, 0);
    return added;
}

Atlas::Shelf* Atlas::findShelf(std::vector<Shelf>& shelves, int pageHeight, int width, int height)
{
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.filled + width <= pageSide && !shelf.lease.expired())
            return &shelf;

    // A new shelf takes the first gap that is tall enough.
    std::erase_if(shelves, [](const Shelf& shelf) { return shelf.lease.expired(); });
    int top = whiteSide;
    auto below = shelves.begin();
    // Shelves are kept in order of `top`. With one from 2 to 26 and the next at 90, a height of 48
    // passes the gap of 0 and goes to 26, where 64 are free.
    for (; below != shelves.end() && below->top - top < height; ++below)
        top = below->top + below->height;
    return top + height <= pageHeight ? &*shelves.insert(below, {top, height}) : nullptr;
}

} // namespace host
