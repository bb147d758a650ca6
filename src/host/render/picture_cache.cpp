#include "host/render/picture_cache.h"

#include "host/render/levels.h"
#include "stage/platform.h"

#include <atomic>
#include <cstdio>
#include <future>

namespace host {
namespace {

using namespace stage;

constexpr std::int64_t mostIdleFrames = 3600;
/// Beyond this, pictures that are not on the screen go early, the longest unused first.
constexpr std::size_t byteBudget = 48 << 20;
/// Each thread holds a whole decoded picture, so more of them cost memory.
constexpr unsigned mostThreads = 4;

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

struct Decoding {
    const Texture* texture;
    int halvings;
    std::vector<Level> levels;

    void run()
    {
        try {
            levels = makeLevels(texture->decode(), halvings);
        } catch (const FileError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            // Counts as loaded in full, so it is not tried again.
            halvings = 0;
        }
    }
};

void runAll(std::vector<Decoding>& jobs)
{
    std::ranges::sort(jobs, std::greater(), [](const auto& job) { return job.texture->width * job.texture->height; });
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < jobs.size();)
            jobs[index].run();
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min<std::size_t>({jobs.size(), std::thread::hardware_concurrency(), mostThreads}))
        others.push_back(std::async(std::launch::async, work));
    work();
    for (auto& other : others)
        other.get();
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
    // First of all, because a new texture may have the address of one that is gone.
    dropIf([](const Entry& entry) { return entry.texture.expired(); });

    Wishes missing;
    for (const Quad& quad : list.quads) {
        if (quad.texture)
            use(*quad.texture, halvingsFor(quad, list.pixelsPerUnit), missing);
        if (quad.mask >= 0)
            use(*list.masks[quad.mask].texture, 0, missing);
    }
    dropUnused();

    const auto began = std::chrono::steady_clock::now();
    if (!missing.empty())
        load(missing);
    atlas_.dropEmptyPages();
    return std::chrono::steady_clock::now() - began;
}

const Patch* PictureCache::patchFor(const Quad& quad, double pixelsPerUnit) const
{
    return patch(*quad.texture, halvingsFor(quad, pixelsPerUnit));
}

void PictureCache::use(const Texture& texture, int halvings, Wishes& missing)
{
    Entry& entry = entries_[&texture];
    entry.lastUsed = frame_;
    if (const int wanted = halvingsToLoad(texture, halvings); wanted < entry.halvings) {
        entry.texture = texture.weak_from_this();
        missing[&texture] = entry.halvings = wanted;
    }
}

void PictureCache::load(const Wishes& missing)
{
    std::vector<Decoding> jobs;
    for (const auto& [texture, halvings] : missing)
        jobs.push_back({texture, halvings});
    runAll(jobs);

    for (Decoding& job : jobs) {
        Entry& entry = entries_.at(job.texture);
        bytes_ -= entry.bytes;
        entry = {entry.texture, job.halvings, {}, 0, frame_};
        for (const auto& [bitmap, ink, opaque] : std::vector(std::move(job.levels))) {
            entry.patches.push_back({bitmap.pixels.empty() ? Slot{} : atlas_.store(bitmap), ink, opaque});
            entry.bytes += bitmap.pixels.size();
        }
        bytes_ += entry.bytes;
    }
}

void PictureCache::dropIf(const std::function<bool(const Entry&)>& unwanted)
{
    std::erase_if(entries_, [&](const auto& item) {
        const bool goes = unwanted(item.second);
        bytes_ -= goes ? item.second.bytes : 0;
        return goes;
    });
}

void PictureCache::dropUnused()
{
    while (!entries_.empty()) {
        const auto lastUse = [](const auto& item) { return item.second.lastUsed; };
        const std::int64_t oldest = lastUse(*std::ranges::min_element(entries_, {}, lastUse));
        if (frame_ - oldest <= (bytes_ > byteBudget ? 0 : mostIdleFrames))
            return;
        dropIf([oldest](const Entry& entry) { return entry.lastUsed == oldest; });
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
