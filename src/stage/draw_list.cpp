/*
 * Collects a frame's quads and works out where the picture differs from that of the frame before.
 * `Canvas` appends quads and masks to the list. `findChanges` then groups both frames' quads into
 * runs by owner, matches the runs, and hands the boxes of those that are new, gone, repainted or
 * reordered to `joinedBoxes`, which clips and merges them. `restart` has to come between two
 * frames, since it moves the finished content into `before_`, which the next `findChanges`
 * compares against. `changedPictures` comes after `findChanges`, as it needs a box in `shown_` for
 * each quad.
 */
#include "stage/draw_list.h"

#include "stage/node.h"

#include <unordered_map>
#include <utility>

namespace stage {
namespace {

/// More changed boxes than this are joined into fewer, since a renderer goes over the whole list for each.
constexpr std::size_t mostChangedBoxes = 8;
/// Past so many, only the box around them all is worth working out.
constexpr std::size_t mostBoxesToSort = 64;
/// From this share of the screen on, drawing all of it costs no more.
constexpr double mostChangedShare = 0.6;

double area(const Box& box)
{
    // Without the clamps, a box with both sides negative would count as a positive area.
    return std::max(0.0, box.width()) * std::max(0.0, box.height());
}

/// Not-a-number stands for a mask that hides everything, and is the same each time.
bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Goes number by number through `same`, because not-a-number never equals itself under `==`, and a
// mask with such a transform would then count as changed in each frame.
bool same(const Transform& a, const Transform& b)
{
    return same(a.xAxis.x, b.xAxis.x) && same(a.xAxis.y, b.xAxis.y) && same(a.yAxis.x, b.yAxis.x) &&
           same(a.yAxis.y, b.yAxis.y) && same(a.origin.x, b.origin.x) && same(a.origin.y, b.origin.y);
}

/// A node's quads that follow one another in a frame. A node that paints in several places has a run for each.
struct Run {
    std::uint64_t owner;
    // How many runs the owner had earlier in the frame: the owners 5, 7, 5 give the runs (5, 0),
    // (7, 0) and (5, 1).
    std::size_t occurrence;
    std::size_t first, count;
    Box box;
};

struct RunKey {
    std::uint64_t owner;
    std::size_t occurrence;

    bool operator==(const RunKey&) const = default;
};

struct RunKeyHash {
    std::size_t operator()(const RunKey& key) const
    {
        // Multiplying spreads neighbouring owners apart. With a plain sum, (1, 1) and (2, 0) would
        // both give 2.
        return std::hash<std::uint64_t>()(key.owner * 0x9E3779B97F4A7C15ull + key.occurrence);
    }
};

bool isEmpty(const Box& box)
{
    // Put as a negated test so that a box with a not-a-number side counts as empty too.
    return !(box.width() > 0 && box.height() > 0);
}

/// `shown` holds the box of each quad.
std::vector<Run> runsOf(const std::vector<Quad>& quads, const std::vector<Box>& shown)
{
    std::vector<Run> runs;
    std::unordered_map<std::uint64_t, std::size_t> seen;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        if (runs.empty() || runs.back().owner != quad.owner)
            runs.push_back({quad.owner, seen[quad.owner]++, i, 0, shown[i]});
        Run& run = runs.back();
        // The first quad's box came in with the run. Empty boxes are left out, since joining one
        // would stretch the run's box to a place where nothing shows.
        if (run.count++ > 0 && !isEmpty(shown[i]))
            run.box = isEmpty(run.box) ? shown[i] : run.box.joined(shown[i]);
    }
    return runs;
}

/// Marks the longest run of the sequence that rises, which is the part whose order has not changed.
std::vector<bool> longestRise(const std::vector<std::size_t>& sequence)
{
    // For each length, the index of the sequence's item that ends the rise of that length on the least value.
    std::vector<std::size_t> ends, before(sequence.size(), SIZE_MAX);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // `ends` stays sorted by the values it points at, so a binary search finds the rise this
        // item can extend. The sequence 0, 2, 1, 3 makes `ends` go [0], [0, 1], [0, 2], [0, 2, 3],
        // and the items 0, 2 and 3 are kept.
        const auto place = std::ranges::lower_bound(ends, sequence[i], {}, [&](std::size_t j) { return sequence[j]; });
        if (place != ends.begin())
            before[i] = *(place - 1);
        if (place == ends.end())
            ends.push_back(i);
        else
            *place = i;
    }
    std::vector<bool> kept(sequence.size());
    // Walks back from the end of the longest rise. `SIZE_MAX` marks an item with none before it,
    // and also an empty sequence, for which nothing is marked.
    for (std::size_t i = ends.empty() ? SIZE_MAX : ends.back(); i != SIZE_MAX; i = before[i])
        kept[i] = true;
    return kept;
}

} // namespace

std::vector<Box> joinedBoxes(std::vector<Box> boxes, const Box& screen)
{
    if (boxes.empty())
        return boxes;
    std::erase_if(boxes, [&](Box& box) {
        box = {std::max(box.left, screen.left), std::max(box.top, screen.top), std::min(box.right, screen.right),
               std::min(box.bottom, screen.bottom)};
        return isEmpty(box);
    });
    if (boxes.size() > mostBoxesToSort) {
        Box all = boxes.front();
        for (const Box& box : boxes)
            all = all.joined(box);
        return {all};
    }
    // Boxes that only share an edge count as touching, such as 0 to 10 and 10 to 20.
    const auto touching = [](const Box& a, const Box& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    // Another pass is needed after any join, because the grown box may now reach one that was
    // compared earlier. Each join removes a box, so this ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (touching(boxes[i], boxes[j])) {
                    boxes[i] = boxes[i].joined(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    // The loop's own step then makes `j` the box after `i`, so the grown box is
                    // compared again with all that follow it.
                    j = i;
                }
    }
    while (boxes.size() > mostChangedBoxes) {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        // Growth is the area a join adds beyond the two boxes. Two boxes of 10 by 10 with a gap of
        // 10 between them join to 30 by 10, a growth of 100. Overlapping boxes can give a negative
        // growth and so go first.
        double leastGrowth = INFINITY;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (const double growth = area(boxes[i].joined(boxes[j])) - area(boxes[i]) - area(boxes[j]);
                    growth < leastGrowth)
                    leastGrowth = growth, cheapest = {i, j};
        boxes[cheapest.first] = boxes[cheapest.first].joined(boxes[cheapest.second]);
        // The second index is the greater one, so erasing it leaves the joined box in its place.
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    }
    double changedArea = 0;
    for (const Box& box : boxes)
        changedArea += area(box);
    // On a screen of 320 by 480, which is 153600, boxes that add up to 92160 or more give way to
    // the whole screen.
    if (changedArea >= mostChangedShare * area(screen))
        return {screen};
    return boxes;
}

VertexColor premultiplied(Color color, double opacity, bool additive)
{
    // Half-transparent white at an opacity of 0.5 has an alpha of 0.25, and 0.25 * 255 + 0.5 is
    // cut to 64 in each byte; when additive, the last byte is 0 instead. The opacity is not
    // clamped, so it has to lie within 0 and 1 for the result to fit a byte.
    const double alpha = std::clamp(color.a, 0.0, 1.0) * opacity;
    const auto byte = [alpha](double value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0, 1.0) * alpha * 255 + 0.5);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

Box Quad::bounds() const
{
    // Once a quad is turned or mirrored, any corner may be the outermost, so all four are
    // compared.
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right, bottom};
}

Canvas Canvas::maskedBy(const Mask& picture) const
{
    const Texture& texture = *picture.picture;
    const Transform placed = Transform::placing({picture.x, picture.y}, picture.rotation,
                                                {picture.xScale * texture.width, picture.yScale * texture.height});
    // Moves the middle of the texture's unit square to the origin, so that `placed` scales and
    // turns the mask about its middle. The whole product leads from texture fractions to content
    // units, and its inverse is what `toUv` needs.
    const Transform centred{.origin = {-0.5, -0.5}};
    list.masks.push_back({&texture, (transform * placed * centred).inverse()});
    // The new mask replaces one that this canvas already had, as a quad holds a single index; the
    // two are not combined.
    return {list, random, transform, alpha, static_cast<int>(list.masks.size()) - 1, owner};
}

void Canvas::paint(const Box& box, const Brush& brush) const
{
    if (!transform(box).overlaps({0, 0, list.contentSize.x, list.contentSize.y}))
        return;
    const VertexColor top = premultiplied(brush.top, alpha, brush.additive);
    const VertexColor bottom = premultiplied(brush.bottom, alpha, brush.additive);
    // With all four bytes 0, a quad neither adds nor covers anything. Opaque black still has its
    // alpha and is painted, while additive black is dropped.
    if (top == VertexColor{} && bottom == VertexColor{})
        return;
    list.quads.push_back({{transform(Vec{box.left, box.top}), transform(Vec{box.right, box.top}),
                           transform(Vec{box.right, box.bottom}), transform(Vec{box.left, box.bottom})},
                          {top, top, bottom, bottom},
                          brush.texture,
                          brush.uv,
                          static_cast<float>(brush.grey),
                          static_cast<float>(brush.brightness),
                          mask,
                          owner});
}

void DrawList::restart(Vec size)
{
    // Swapping rather than copying lets the older frame's buffers be filled again. The size and
    // scale in `before_` stay as they are, because `findChanges` compares them before it updates
    // them.
    std::swap(before_.quads, quads);
    std::swap(before_.masks, masks);
    std::swap(before_.shown, shown_);
    std::swap(before_.textures, textures_);
    quads.clear();
    masks.clear();
    contentSize = size;
    lively = false;
}

/// While the list is valid, its textures are alive.
void DrawList::keepTextures()
{
    textures_.clear();
    const Texture* last = nullptr;
    const auto keep = [&](const Texture* texture) {
        // `exchange` updates `last` within the test, so neighbouring quads with one texture add a
        // single entry. A texture that comes back later is added again, which does no harm.
        if (texture && texture != std::exchange(last, texture))
            textures_.push_back(texture->weak_from_this());
    };
    for (const Quad& quad : quads)
        keep(quad.texture);
    for (const MaskUse& mask : masks)
        keep(mask.texture);
}

void DrawList::changedPictures(const std::vector<const Texture*>& pictures)
{
    if (pictures.empty())
        return;
    const auto isNew = [&](const Texture* texture) { return std::ranges::find(pictures, texture) != pictures.end(); };
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        if ((quad.texture && isNew(quad.texture)) || (quad.mask >= 0 && isNew(masks[quad.mask].texture))) {
            // The new read's ink may lie elsewhere than the old one's, and both lie within the quad.
            shown_[i] = quad.bounds();
            // When everything is redrawn the boxes are ignored, but the wider box in `shown_` is
            // still needed for comparing with the next frame. Boxes added here are neither clipped
            // nor joined.
            if (!changedAll)
                changed.push_back(shown_[i]);
        }
    }
}

// The mask's index is not compared, since the same mask may stand elsewhere in the other frame's
// list; its texture and transform are looked up in each frame's own `masks`. The owner needs no
// test, as the runs were matched by it.
bool DrawList::sameQuad(const Quad& old, const Quad& now) const
{
    if (old.corners != now.corners || old.colors != now.colors || old.texture != now.texture ||
        old.uv.left != now.uv.left || old.uv.top != now.uv.top || old.uv.right != now.uv.right ||
        old.uv.bottom != now.uv.bottom || old.grey != now.grey || old.brightness != now.brightness ||
        (old.mask < 0) != (now.mask < 0))
        return false;
    if (old.mask < 0)
        return true;
    const MaskUse &oldMask = before_.masks[old.mask], &newMask = masks[now.mask];
    return oldMask.texture == newMask.texture && same(oldMask.toUv, newMask.toUv);
}

void DrawList::findChanges()
{
    changed.clear();
    keepTextures();
    shown_.clear();
    for (const Quad& quad : quads)
        shown_.push_back(shownPart ? shownPart(quad) : quad.bounds());
    // The scale in `before_` starts at 0, unlike the default of 1, so a first list counts as
    // changed throughout. `shown_` is filled before the return below, so that the next frame has
    // boxes to compare with.
    changedAll = before_.contentSize != contentSize || before_.pixelsPerUnit != pixelsPerUnit;
    before_.contentSize = contentSize;
    before_.pixelsPerUnit = pixelsPerUnit;
    if (changedAll)
        return;
    const std::vector<Run> oldRuns = runsOf(before_.quads, before_.shown), newRuns = runsOf(quads, shown_);
    std::unordered_map<RunKey, std::size_t, RunKeyHash> oldPlace;
    for (std::size_t i = 0; i < oldRuns.size(); ++i)
        oldPlace.emplace(RunKey{oldRuns[i].owner, oldRuns[i].occurrence}, i);
    const auto sameRun = [&](const Run& old, const Run& now) {
        if (old.count != now.count)
            return false;
        for (std::size_t i = 0; i < old.count; ++i)
            if (!sameQuad(before_.quads[old.first + i], quads[now.first + i]))
                return false;
        return true;
    };

    // What is new, gone or repainted changes where it was and where it is.
    std::vector<bool> oldFound(oldRuns.size());
    // These go in step: entry `i` of both is the same run, by its place in the old frame and in
    // the new one.
    std::vector<std::size_t> keptOld, keptNew;
    for (std::size_t i = 0; i < newRuns.size(); ++i) {
        const Run& now = newRuns[i];
        const auto found = oldPlace.find({now.owner, now.occurrence});
        if (found == oldPlace.end()) {
            changed.push_back(now.box);
            continue;
        }
        const Run& old = oldRuns[found->second];
        // Set for repainted runs as well, so that the loop over the old runs below adds only those
        // that are gone.
        oldFound[found->second] = true;
        if (sameRun(old, now)) {
            keptOld.push_back(found->second);
            keptNew.push_back(i);
        } else {
            changed.push_back(old.box);
            changed.push_back(now.box);
        }
    }
    for (std::size_t i = 0; i < oldRuns.size(); ++i)
        if (!oldFound[i])
            changed.push_back(oldRuns[i].box);
    // What stayed as it was but moved up or down among the others changes where it is.
    const std::vector<bool> inOrder = longestRise(keptOld);
    // If the runs A, B, C become C, A, B, `keptOld` is 2, 0, 1. The longest rise is 0, 1, so only
    // C's box is added. Of two runs that changed order, at least one is outside the rise, and its
    // box covers where they overlap.
    for (std::size_t i = 0; i < keptNew.size(); ++i)
        if (!inOrder[i])
            changed.push_back(newRuns[keptNew[i]].box);

    const Box screen{0, 0, contentSize.x, contentSize.y};
    changed = joinedBoxes(std::move(changed), screen);
    // The boxes were clipped to the screen, so one with the screen's area is the screen.
    if (changed.size() == 1 && area(changed.front()) == area(screen)) {
        changed.clear();
        changedAll = true;
    }
}

} // namespace stage
