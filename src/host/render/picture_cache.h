/// The pictures whose pixels the driver holds: loaded when first drawn, dropped when no longer used.
#pragma once

#include "host/render/atlas.h"
#include "stage/draw_list.h"

#include <unordered_map>

namespace host {

/// One level of a picture, ready to be drawn.
struct Patch {
    Slot slot;
    /// The part of the picture that the slot holds, in fractions of its size; the rest is clear.
    stage::Box ink;
    bool opaque = false;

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

    unsigned firstPage() const { return atlas_.firstPage(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::weak_ptr<const stage::Texture> texture;
        /// How often the first patch is halved; above any wish while nothing is loaded.
        int halvings = INT32_MAX;
        std::vector<Patch> patches;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
    };
    /// For each picture, how often it may be halved.
    using Wishes = std::unordered_map<const stage::Texture*, int>;

    void use(const stage::Texture& texture, int halvings, Wishes& missing);
    void load(const Wishes& missing);
    void dropIf(const std::function<bool(const Entry&)>& unwanted);
    void dropUnused();
    const Patch* patch(const stage::Texture& texture, int halvings) const;

    Atlas atlas_;
    std::unordered_map<const stage::Texture*, Entry> entries_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
};

} // namespace host
