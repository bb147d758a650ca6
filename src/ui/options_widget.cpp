/*
 * Runs a main button that opens a column of switches, and turns touches into their actions. ini
 * must come first: it sets the direction and offset of the column, and makes the main button
 * items_.front(), which sizes the row. Each item asks its own function which look to show, so the
 * widget stores no switch values. A touch arrives through the stage listener or from the owner,
 * finds an item, runs its action and redraws it.
 */
#include "ui/options_widget.h"

namespace ui {
namespace {

constexpr double spacing = 150;
constexpr Millis fadeTime = 200ms;

void fade(Node& node, bool in)
{
    // An unfinished fade-out could otherwise still hide a node that is being opened.
    node.cancelTweens();
    node.visible = true;
    node.alpha = in ? 0 : 1;
    // The node has to stay visible while it fades out, and is hidden only at the end so that
    // touch() passes over it.
    node.tween(fadeTime).fadeTo(in ? 1 : 0).onDone([&node, in] { node.visible = in; });
}

std::vector<OptionsWidget::Look> onAndOff(const std::string& what)
{
    std::vector<OptionsWidget::Look> looks;
    for (const std::string& caption : {what + "_on", what + "_off"}) {
        const FilePath picture = "image/NewMenu/" + caption + ".png";
        // Giving the same picture as the pressed one keeps showState from adding a glow.
        looks.push_back({caption, picture, picture});
    }
    return looks;
}

} // namespace

OptionsWidget::OptionsWidget(Shell& shell) : Placeable(shell.stage), shell_(shell), backing_(add<Group>().faded(0.3))
{
    start();
}

void OptionsWidget::start()
{
    // Stopping first means that a second start() does not leave two listeners running.
    stop();
    // The comma drops the answer of touch() and returns false, so the event goes on to others.
    listening_ = onStageTouch([this](const Touch& event) { return touch(event), false; });
}

void OptionsWidget::ini(const std::string& caption, const FilePath& closed, const FilePath& open, Vec direction,
                        double offset)
{
    direction_ = direction;
    offset_ = offset;
    addExtButton(caption, closed, open, [this] { toggle(); });
}

void OptionsWidget::addSwitch(std::vector<Look> looks, Action action, std::function<int()> valueOf)
{
    // The main button already counts as an item, so with an offset of 10 the first two switches
    // stand at 160 and 310.
    Group& group = add<Group>().at(direction_ * (offset_ + items_.size() * spacing));
    group.visible = opened_;
    items_.push_back({group, std::move(looks), std::move(action), std::move(valueOf)});
    items_.back().showState();
}

void OptionsWidget::addButton(const std::string& caption, const FilePath& picture, Action callback)
{
    addSwitch({{caption, picture}}, std::move(callback), [] { return 0; });
}

void OptionsWidget::addExtSwitch(std::vector<Look> looks, Action action, std::function<int()> valueOf)
{
    addSwitch(std::move(looks), std::move(action), std::move(valueOf));
    Item& item = items_.back();
    item.super = item.group.visible = true;
    item.group.at(2 * items_.front().radius() * rowCount_++, 0);
}

void OptionsWidget::addExtButton(const std::string& caption, const FilePath& closed, const FilePath& open,
                                 Action callback)
{
    addExtSwitch({{caption, closed}, {caption, open}}, std::move(callback), [this] { return opened_ ? 1 : 0; });
}

void OptionsWidget::Item::showState()
{
    // A position outside the looks throws, so valueOf must stay within the list.
    const Look& look = looks.at(valuecheck());
    // Clearing drops the picture that over points to, so over has to be set anew each time.
    group.clear();
    group.add<Image>(look.def);
    over = &group.add<Image>(look.over.value_or(look.def)).faded(look.over ? 1 : 0.3).hidden();
    over->additive = !look.over;
}

void OptionsWidget::toggle()
{
    // Built at the first toggle, as its size depends on the last item added.
    if (backing_.numChildren() == 0)
        addBacking();
    showColumn(!opened_);
    if (callback_)
        callback_();
}

void OptionsWidget::showColumn(bool open)
{
    // Set before the items are redrawn, because the main button chooses its look by it.
    opened_ = open;
    for (Item& item : items_)
        item.super ? item.showState() : fade(item.group, open);
    for (Node* backing : backing_.children())
        fade(*backing, open);
}

void OptionsWidget::addBacking()
{
    const Vec end = items_.back().group.position();
    // With the last item at {0, 310} this is 100 by 410, centred at 155. It spans -50 to 360,
    // which is 50 beyond the centres at both ends.
    backing_.add<Rect>(100 + std::abs(end.x), 100 + std::abs(end.y), black()).rounded(49).at(end / 2);
}

bool OptionsWidget::touch(const Touch& touch)
{
    Item* hit = nullptr;
    for (Item& item : items_) {
        item.over->visible = false;
        // The hit area is a circle of half the group's smaller side, measured in the item's own
        // units, so the widget's scale does not matter.
        if (item.group.showing() && item.group.contentToLocal(touch.position).length() < item.radius())
            hit = &item;
    }
    if (!hit)
        return false;
    hit->over->visible = touch.phase != Phase::cancelled;
    if (!touch.released())
        return true;
    if (hit->callback) {
        shell_.sound_play("button_click");
        // The action may add items: a deque keeps hit valid when it grows at the end.
        hit->callback();
    }
    hit->showState();
    return true;
}

OptionsWidget& addSoundOptions(Group& parent, Shell& shell, Vec direction)
{
    SoundRegistry& sounds = shell.vorlaSoundsIns;
    OptionsWidget& widget = parent.add<OptionsWidget>(shell).scaled(0.3 * shell.scl);
    widget.ini("options", "image/interface/settings.png", "image/interface/settings.png", direction, 10);
    widget.addSwitch(
        onAndOff("sound"), [&sounds] { sounds.switchSound(); }, [&sounds] { return !sounds.getSoundBol(); });
    widget.addSwitch(
        onAndOff("music"), [&sounds] { sounds.switchMusic(); }, [&sounds] { return !sounds.getMusicBol(); });
    return widget;
}

} // namespace ui
