#include "host/render/picture_cache.h"

#include "stage/platform.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace host {
namespace {

using namespace stage;

constexpr std::int64_t mostIdleFrames = 3600;
/// What the pictures that are not in use may take together. Beyond it they go early, the longest unused first.
constexpr std::size_t mostIdleBytes = 6 << 20;
/// Each thread holds a whole decoded picture, so more of them cost memory.
constexpr unsigned mostThreads = 4;
constexpr int mostLoadsAhead = 2;
/// How long a picture must have been drawn smaller than it was loaded before it is read again at the smaller size.
constexpr std::int64_t framesBeforeShrinking = 30;
/// How long a later page of the atlas is kept after nothing on it was drawn.
constexpr std::int64_t mostIdlePageFrames = 90;

/// How often the picture can be halved and still have about one pixel for each of the screen's.
int halvingsFor(const Quad& quad, double pixelsPerUnit)
{
    const double across = quad.uv.width() * quad.texture->width / (quad.corners[1] - quad.corners[0]).length();
    const double down = quad.uv.height() * quad.texture->height / (quad.corners[3] - quad.corners[0]).length();
    const double density = 1.1 * std::min(across, down) / pixelsPerUnit;
    return density >= 2 ? std::ilogb(density) : 0;
}

/// Decoding anew for every size that a swelling picture passes would stutter, so only the full size of a large
/// picture is ever left out.
int halvingsToLoad(const Texture& texture, int halvings)
{
    return halvings > 0 && texture.width * texture.height > 512 * 512 ? 1 : 0;
}

/// Before a picture is drawn its size on the screen is a guess: one much larger than the screen will be shown shrunk.
int halvingsToExpect(const Texture& texture, const DrawList& list)
{
    const Vec screen = list.contentSize * list.pixelsPerUnit;
    return texture.width * texture.height > 2.5 * screen.x * screen.y ? 1 : 0;
}

/// A missing file is reported like a damaged one: by the result.
std::future<std::vector<Level>> decoding(const Texture& texture, int halvings, std::launch when)
{
    Texture::Decoder decoder;
    try {
        decoder = texture.fetch();
    } catch (const FileError& error) {
        decoder = [error](bool) -> Bitmap { throw error; };
    }
    const Vec size{static_cast<double>(texture.width), static_cast<double>(texture.height)};
    return std::async(when, [decoder = std::move(decoder), size, halvings] {
        return makeLevels(decoder(halvings > 0), size, halvings);
    });
}

} // namespace

Transform Patch::toPage() const
{
    const Vec scale{slot.uv.width() / ink.width(), slot.uv.height() / ink.height()};
    return Transform::placing({slot.uv.left - ink.left * scale.x, slot.uv.top - ink.top * scale.y}, 0, scale);
}

Millis PictureCache::prepare(const DrawList& list)
{
    ++frame_;
    replaced_.clear();
    std::erase_if(entries_, [](const auto& item) { return item.second.texture.expired(); });
    for (const Texture* texture : list.keptReady)
        use(*texture);
    std::vector<Entry*> missing = findMissing(list);
    dropUnused();

    const auto began = std::chrono::steady_clock::now();
    loadNow(std::move(missing));
    loadAhead(list);
    shrinkOverlarge();
    atlas_.dropEmptyPages();
    return std::chrono::steady_clock::now() - began;
}

const Patch* PictureCache::patchFor(const Quad& quad, double pixelsPerUnit) const
{
    return patch(*quad.texture, halvingsFor(quad, pixelsPerUnit));
}

Box PictureCache::shownPart(const Quad& quad, double pixelsPerUnit) const
{
    const auto found = quad.texture ? entries_.find(quad.texture) : entries_.end();
    // Not yet loaded, or damaged: it may yet show anywhere.
    if (found == entries_.end() || found->second.patches.empty())
        return quad.bounds();
    const Patch* shown = patch(*quad.texture, halvingsFor(quad, pixelsPerUnit));
    if (!shown)
        return {};
    const Box &uv = quad.uv, &ink = shown->ink;
    const double left = (std::max(uv.left, ink.left) - uv.left) / uv.width();
    const double right = (std::min(uv.right, ink.right) - uv.left) / uv.width();
    const double top = (std::max(uv.top, ink.top) - uv.top) / uv.height();
    const double bottom = (std::min(uv.bottom, ink.bottom) - uv.top) / uv.height();
    if (!(left < right && top < bottom))
        return {};
    const Vec across = quad.corners[1] - quad.corners[0], down = quad.corners[3] - quad.corners[0];
    Quad part = quad;
    part.corners = {quad.corners[0] + across * left + down * top, quad.corners[0] + across * right + down * top,
                    quad.corners[0] + across * right + down * bottom, quad.corners[0] + across * left + down * bottom};
    return part.bounds();
}

std::size_t PictureCache::bytes() const
{
    std::size_t sum = 0;
    for (const auto& [texture, entry] : entries_)
        sum += entry.bytes;
    return sum;
}

PictureCache::Entry& PictureCache::use(const Texture& texture)
{
    const auto [item, isNew] = entries_.try_emplace(&texture);
    if (isNew)
        item->second.texture = texture.weak_from_this();
    item->second.lastUsed = frame_;
    return item->second;
}

std::vector<PictureCache::Entry*> PictureCache::findMissing(const DrawList& list)
{
    std::vector<Entry*> missing;
    const auto need = [&](const Texture& texture, int halvings) {
        Entry& entry = use(texture);
        const int fits = halvingsToLoad(texture, halvings);
        if (entry.finest == notLoaded)
            entry.firstDrawn = frame_;
        entry.finest = std::min(entry.finest, fits);
        const int wanted = std::min(entry.halvings, fits);
        if ((wanted < entry.halvings || entry.coming.valid()) && std::ranges::find(missing, &entry) == missing.end())
            missing.push_back(&entry);
        // What is on its way is too small.
        if (wanted < entry.halvings)
            entry.coming = {};
        entry.halvings = wanted;
    };
    for (const Quad& quad : list.quads) {
        if (quad.texture)
            need(*quad.texture, halvingsFor(quad, list.pixelsPerUnit));
        if (quad.mask >= 0)
            need(*list.masks[quad.mask].texture, 0);
    }
    return missing;
}

void PictureCache::loadNow(std::vector<Entry*> missing)
{
    if (missing.empty())
        return;
    std::ranges::sort(missing, std::greater(), [](const Entry* entry) {
        const auto texture = entry->texture.lock();
        return texture->width * texture->height;
    });
    for (Entry* entry : missing)
        if (!entry->coming.valid())
            entry->coming = decoding(*entry->texture.lock(), entry->halvings, std::launch::deferred);

    // Deferred work runs on the thread that waits for it.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < missing.size();)
            missing[index]->coming.wait();
    };
    std::vector<std::jthread> others;
    while (others.size() + 1 <
           std::min<std::size_t>({missing.size(), std::thread::hardware_concurrency(), mostThreads}))
        others.emplace_back(work);
    work();
    others.clear();

    for (Entry* entry : missing)
        upload(*entry);
}

/// A few pictures at a time and one upload in a frame, which leaves the other cores and the frame's time to the game.
void PictureCache::loadAhead(const DrawList& list)
{
    int underWay = 0;
    for (const Texture* texture : list.keptReady) {
        Entry& entry = entries_.at(texture);
        if (entry.halvings == notLoaded) {
            entry.halvings = halvingsToExpect(*texture, list);
            entry.coming = decoding(*texture, entry.halvings, std::launch::async);
        }
        if (!entry.coming.valid())
            continue;
        if (entry.coming.wait_for(0s) == std::future_status::ready)
            return upload(entry);
        if (++underWay == mostLoadsAhead)
            return;
    }
}

void PictureCache::upload(Entry& entry)
{
    if (const auto texture = entry.texture.lock(); texture && !entry.patches.empty())
        replaced_.push_back(texture.get());
    entry.patches.clear();
    entry.bytes = 0;
    try {
        for (const auto& [bitmap, ink, opaque] : entry.coming.get()) {
            entry.patches.push_back(
                {bitmap.pixels.empty() ? Slot{} : atlas_.store(bitmap), ink, opaque, bitmap.pixels.size()});
            entry.bytes += bitmap.pixels.size();
        }
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s\n", printableLine(error.what()).c_str());
        // Counts as loaded in full, so it is not tried again.
        entry.halvings = 0;
    }
}

/// One that was loaded ahead at a guess, larger than it has been drawn since. Its smaller copies are the same as if it
/// had been loaded at the size that is drawn, so only the larger ones go, and what is drawn stays as it was.
void PictureCache::shrinkOverlarge()
{
    for (auto& [texture, entry] : entries_) {
        const int surplus = entry.finest - entry.halvings;
        if (entry.finest == notLoaded || surplus <= 0 || std::ssize(entry.patches) <= surplus || entry.coming.valid() ||
            entry.lastUsed != frame_ || frame_ - entry.firstDrawn < framesBeforeShrinking)
            continue;
        for (int level = 0; level < surplus; ++level)
            entry.bytes -= entry.patches[level].bytes;
        entry.patches.erase(entry.patches.begin(), entry.patches.begin() + surplus);
        entry.halvings = entry.finest;
    }
}

void PictureCache::dropUnused()
{
    // A later page of the atlas that nothing drawn lately lies on is given back whole.
    std::unordered_map<const Page*, std::int64_t> lastOnPage;
    for (const auto& [texture, entry] : entries_)
        for (const Patch& patch : entry.patches)
            if (patch.slot.lease && patch.slot.page->id() != atlas_.firstPage()) {
                std::int64_t& last = lastOnPage[patch.slot.page.get()];
                last = std::max(last, entry.lastUsed);
            }
    std::erase_if(entries_, [&](const auto& item) {
        return std::ranges::any_of(item.second.patches, [&](const Patch& patch) {
            const auto found = lastOnPage.find(patch.slot.page.get());
            return found != lastOnPage.end() && frame_ - found->second > mostIdlePageFrames;
        });
    });

    for (;;) {
        std::int64_t oldest = frame_;
        std::size_t idleBytes = 0;
        for (const auto& [texture, entry] : entries_) {
            oldest = std::min(oldest, entry.lastUsed);
            idleBytes += entry.lastUsed < frame_ ? entry.bytes : 0;
        }
        if (idleBytes <= mostIdleBytes && frame_ - oldest <= mostIdleFrames)
            return;
        std::erase_if(entries_, [oldest](const auto& item) { return item.second.lastUsed == oldest; });
    }
}

const Patch* PictureCache::patch(const Texture& texture, int halvings) const
{
    const Entry& entry = entries_.at(&texture);
    if (entry.patches.empty())
        return nullptr;
    const Patch& found = entry.patches[std::min<std::size_t>(halvings - entry.halvings, entry.patches.size() - 1)];
    return found.slot.page ? &found : nullptr;
}

} // namespace host
