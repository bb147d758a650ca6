/*
 * Gives a piece its body, turns touches on it into calls of the shared `Setting`, and keeps its
 * changing properties. A piece is built bare; `visualize` picks an image, a sheet sprite or a
 * drawn placeholder and connects the touches. Animations work only on a body that came from a
 * sheet, since `setAnimation` rebuilds the sprite from the stored sequences.
 */
#include "match3/item.h"

#include "match3/error.h"
#include "stage/shapes.h"

#include <array>

namespace match3 {

using namespace stage;

namespace {

Color placeholderColor(int typeId)
{
    // Type ids count from 1, so id 4 takes the entry at index 3, and ids from 6 on are white.
    constexpr std::array<Color, 5> colors{{{1, 0, 0}, rgb(0, 150, 0), {0, 0, 1}, {1, 1, 0}, {0.6, 0.6, 0.6}}};
    return typeId <= std::ssize(colors) ? colors[typeId - 1] : white();
}

} // namespace

Item::Item(Stage& stage, const Setting& setting, const ItemParams& params, int serial)
    : Group(stage), setting_(setting), props_{params}, serial_(serial)
{
}

void Item::visualize()
{
    // A second call changes nothing, so there is one body and one touch handler.
    if (body_)
        return;
    if (setting_.itemSize <= 0)
        throw Error("M3Item: c.size == 0 ");
    // Checked even when an image is set, although `makeBody` then ignores the sheet.
    if (const auto& sheet = props_.look.sheet; sheet && (sheet->file.empty() || sheet->columns <= 0))
        throw Error("M3Item: wrong c.sheet ");
    body_ = makeBody();
    onTouch([this](const Touch& touch) { return takeTouch(touch); });
}

Node& Item::makeBody()
{
    const int size = setting_.itemSize;
    const auto& [image, sheet] = props_.look;
    if (!image.empty())
        return add<Image>(image).sized(size, size);
    if (!sheet)
        return makePlaceholder();
    sheet_ = ImageSheet::load(stage(), sheet->file, SheetLayout::grid(size, size, sheet->columns, sheet->rows));
    sequences_ = {{"default"}};
    return add<Sprite>(sheet_, sequences_);
}

Node& Item::makePlaceholder()
{
    // The order of the checks matters: a static piece is caught first, then the other obstacles,
    // so `typeId` is used as a colour index for elements only.
    const double size = setting_.itemSize;
    if (props_.isStatic)
        return add<Rect>(size, size, Color{0.2, 0.2, 0.2}).stroked(white(), 2).faded(0.5);
    if (!props_.isElement())
        return add<Circle>(0.4 * size, black(0.8));
    if (props_.isSuper)
        return add<Circle>(size / 2 - 5, Color{0.8, 0.8, 0.8}).stroked(placeholderColor(props_.typeId), 10);
    return add<Circle>(size / 2, placeholderColor(props_.typeId));
}

/// A circle one cell across, however the piece is scaled, so that a diagonal drag passes between two pieces.
void Item::collectHits(Vec local, std::vector<Ref<Node>>& hits)
{
    // `local` is measured before scaling, so it is multiplied to compare it with the cell. With
    // cells of 80 and a scale of 2, a distance of 15 counts as 30 and hits, while 20 counts as 40
    // and misses.
    if (local.length() * xScale < setting_.cellSize / 2.0)
        hits.emplace_back(*this);
}

bool Item::takeTouch(const Touch& touch)
{
    // Obstacles refuse a touch until the finger lifts. The lift is reported from any piece, so a
    // drag that ends over an obstacle still ends.
    if (!touch.lifted() && !props_.isElement())
        return false;
    setting_.onItemTouch(*this, touch.lifted() ? TouchPhase::ended : TouchPhase::touched);
    return true;
}

void Item::invokeEvent(ItemEvent::Name name, int index, ItemEvent::Phase phase)
{
    if (body_ && setting_.onItemEvent)
        setting_.onItemEvent({name, phase, index, setting_.game, *this});
}

void Item::damage(int strength)
{
    // Once `damageMax` is reached, further hits change nothing.
    if (props_.damage < props_.damageMax)
        props_.damage += strength;
}

void Item::activate(bool activated)
{
    if (!props_.isSuper)
        throw Error("M3Item: attempt to activate not super element!");
    props_.activated = activated;
}

void Item::setAnimation(const Animation& animation)
{
    if (!sheet_)
        return;
    // Both ends count: frames 3 to 6 make 6 - 3 + 1 = 4, and without a finish the count is 1.
    const int count = animation.finish.value_or(animation.start) - animation.start + 1;
    const Sequence sequence{animation.name, animation.start, count, animation.time, animation.loop ? 0 : 1};
    if (const auto known = std::ranges::find(sequences_, sequence.name, &Sequence::name); known != sequences_.end())
        *known = sequence;
    else
        sequences_.push_back(sequence);
    // The sprite gets its sequences when it is built, so a changed list needs a new one. The old
    // body goes first, or both would be shown.
    body_.remove();
    body_ = add<Sprite>(sheet_, sequences_);
}

void Item::playAnimation(std::string_view name)
{
    // An image or a placeholder is no `Sprite`, so the cast gives null and the call is ignored, as
    // is an unknown name.
    if (auto* sprite = dynamic_cast<Sprite*>(body_.get()); sprite && sprite->hasSequence(name))
        sprite->play(name);
}

} // namespace match3
