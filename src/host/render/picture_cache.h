/// The pictures whose pixels the driver holds: loaded ahead or when first drawn, dropped when no longer used.
#pragma once

#include "host/render/atlas.h"
#include "host/render/levels.h"
#include "stage/draw_list.h"

#include <future>
#include <unordered_map>

namespace host {

/// One level of a picture, ready to be drawn.
struct Patch {
    Slot slot;
    /// The part of the picture that the slot holds, in fractions of its size; the rest is clear.
    stage::Box ink;
    bool opaque = false;
    std::size_t bytes = 0;

    /// From fractions of the picture to fractions of the page.
    stage::Transform toPage() const;
};

class PictureCache {
public:
    /// Loads what the list needs and is missing, on several threads. Returns the time that took.
    stage::Millis prepare(const stage::DrawList& list);
    /// These are for the list last prepared. None when the picture is clear or damaged.
    const Patch* patchFor(const stage::Quad& quad, double pixelsPerUnit) const;
    const Patch* patchFor(const stage::MaskUse& mask) const { return patch(*mask.texture, 0); }

    /// Around the part of the quad that its picture's ink covers, as far as is known.
    stage::Box shownPart(const stage::Quad& quad, double pixelsPerUnit) const;

    unsigned firstPage() const { return atlas_.firstPage(); }
    /// Of the list last prepared: the pictures that were read again, finer, over what was drawn of them. The new read
    /// may give other pixels, and other places in the atlas, even to a quad that is drawn as before.
    const std::vector<const stage::Texture*>& replaced() const { return replaced_; }
    std::size_t bytes() const;

private:
    static constexpr int notLoaded = INT32_MAX;

    struct Entry {
        std::weak_ptr<const stage::Texture> texture;
        /// How often the first patch is halved.
        int halvings = notLoaded;
        /// Valid from when loading is decided on until the patches are made.
        std::future<std::vector<Level>> coming;
        std::vector<Patch> patches;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
        /// The fewest halvings that it has been drawn with, since the frame it was first drawn.
        int finest = notLoaded;
        std::int64_t firstDrawn = 0;
    };

    Entry& use(const stage::Texture& texture);
    std::vector<Entry*> findMissing(const stage::DrawList& list);
    void loadNow(std::vector<Entry*> missing);
    void loadAhead(const stage::DrawList& list);
    void upload(Entry& entry);
    void shrinkOverlarge();
    void dropUnused();
    const Patch* patch(const stage::Texture& texture, int halvings) const;

    Atlas atlas_;
    std::unordered_map<const stage::Texture*, Entry> entries_;
    std::vector<const stage::Texture*> replaced_;
    std::int64_t frame_ = 0;
};

} // namespace host
