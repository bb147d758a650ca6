/// Pixels in the driver's memory. Small bitmaps share pages, so that their quads can be drawn in one call.
#pragma once

#include "stage/geometry.h"
#include "stage/texture.h"

namespace host {

/// One of the driver's textures.
class Page {
public:
    Page(int width, int height);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page();

    unsigned id() const { return id_; }
    /// What all the pages that live take in the driver's memory.
    static std::size_t bytesInUse();
    /// Returns where the bitmap lies without its one-pixel border, in fractions of the page.
    stage::Box write(const stage::Bitmap& bitmap, int x, int y);

private:
    unsigned id_ = 0;
    stage::Vec size_;
};

/// A bitmap's place, which is free again when this is gone.
struct Slot {
    std::shared_ptr<Page> page;
    stage::Box uv;
    /// Set on a shared page only; counts the users of a shelf.
    std::shared_ptr<const void> lease;
};

class Atlas {
public:
    /// Every shared page is white here, so plain colour needs no change of texture.
    static constexpr stage::Box white{0, 0, 0, 0};

    Atlas();

    Slot store(const stage::Bitmap& bitmap);
    /// A shared page that is always there.
    unsigned firstPage() const { return pages_.front().page->id(); }
    void dropEmptyPages();

private:
    struct Shelf {
        int top, height;
        int filled = 0;
        std::weak_ptr<const void> lease;
    };
    struct SharedPage {
        std::shared_ptr<Page> page;
        int height;
        std::vector<Shelf> shelves;
    };

    SharedPage& addPage();
    static Shelf* findShelf(std::vector<Shelf>& shelves, int pageHeight, int width, int height);

    std::vector<SharedPage> pages_;
};

} // namespace host
