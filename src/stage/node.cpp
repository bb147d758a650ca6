/*
 * Places, draws, hit-tests and removes the nodes of the display tree, and hands their tweens,
 * timers and most listeners to lists on the stage. Drawing runs down from render to draw, which in
 * a group renders the children in order; hit testing runs down through inverse transforms, last
 * child first. attach and detach keep the child lists and parent pointers in step. Removal marks
 * the whole subtree dead, then passes ownership to the stage instead of freeing the node on the
 * spot.
 */
#include "stage/node.h"

#include "stage/draw_list.h"
#include "stage/stage.h"

namespace stage {

Node::Node(Stage& stage) : stage_(stage), serial_(++stage.serials_) {}

Mask& Node::setMask(const FilePath& picture)
{
    // A running tween may point into the mask, so its address must not change.
    if (!mask_)
        mask_ = std::make_unique<Mask>();
    // This also resets an earlier mask's offset, scale and rotation, so place the mask after the
    // call.
    return *mask_ = {stage_.pictures().get(picture)};
}

bool Node::showing() const
{
    return alive() && visible && alpha > 0 && (!parent_ || parent_->showing());
}

void Node::remove()
{
    if (!alive())
        return;
    markRemoved();
    if (parent_)
        stage_.removed_.push_back(parent_->detach(*this));
}

void Node::toFront()
{
    if (parent_)
        parent_->insert(*this);
}

void Node::toBack()
{
    if (parent_)
        parent_->insert(0, *this);
}

Transform Node::transform() const
{
    Transform result = Transform::placing(position(), rotation, {xScale, yScale});
    if (anchor) {
        const Box box = bounds().value_or(Box{});
        // Shifts the origin so that the anchor point lands on the position. For a box from -50 to
        // 50, anchor 0, scale 2 and position 200, the origin moves to 300 and the left edge stands
        // at 200.
        result.origin = result(Vec{-(box.left + box.width() * anchor->x), -(box.top + box.height() * anchor->y)});
    }
    return result;
}

Transform Node::contentTransform() const
{
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

Vec Node::contentPosition() const
{
    return parent_ ? parent_->localToContent(position()) : position();
}

Tween& Node::tween(Millis time, Ease ease)
{
    return *stage_.tweens_.emplace_back(std::make_unique<Tween>(*this, stage_.now(), time, ease));
}

Tween& Node::blink(Millis period)
{
    // alpha is read now, as the level to return to; a blink begun halfway through a fade would
    // come back only to the dimmed value.
    return tween(period / 2, Ease::inOutQuad).fadeTo(0).then(period / 2, Ease::inOutQuad).fadeTo(alpha).forever();
}

void Node::cancelTweens()
{
    for (const auto& tween : stage_.tweens_)
        if (tween->node_.get() == this)
            tween->ended_ = true;
}

void Node::cancelTweens(std::string_view tag)
{
    for (const auto& tween : stage_.tweens_)
        if (tween->node_.get() == this && tween->tag_ == tag)
            tween->ended_ = true;
}

Handle Node::after(Millis wait, Action action)
{
    const auto timer = std::make_shared<Stage::Timer>(Stage::Timer{*this, std::move(action)});
    stage_.timers_.emplace(stage_.now() + wait, timer);
    return Handle(std::shared_ptr<bool>(timer, &timer->active));
}

Handle Node::onFrame(Action step)
{
    // Answers false because a true would end the call before later listeners had their frame.
    return stage_.frameListeners_.add(*this, [step = std::move(step)] { return step(), false; });
}

Handle Node::onFrameWhile(std::function<bool()> step)
{
    // The step must cancel its own listener, whose handle exists only once onFrame has returned.
    // Both sides therefore share an empty handle that is filled in afterwards.
    const auto handle = std::make_shared<Handle>();
    return *handle = onFrame([handle, step = std::move(step)] {
        if (!step())
            handle->cancel();
    });
}

Handle Node::onTouch(std::function<bool(const Touch&)> listener)
{
    return touchListeners_.add(*this, std::move(listener));
}

Handle Node::onStageTouch(std::function<bool(const Touch&)> listener)
{
    return stage_.stageTouchListeners_.add(*this, std::move(listener));
}

Handle Node::onKey(std::function<bool(const KeyEvent&)> listener)
{
    return stage_.keyListeners_.add(*this, std::move(listener));
}

Handle Node::onLifecycle(std::function<void(Lifecycle)> listener)
{
    return stage_.lifecycleListeners_.add(
        *this, [listener = std::move(listener)](Lifecycle event) { return listener(event), false; });
}

void Node::render(const Canvas& parentCanvas)
{
    if (!visible || alpha <= 0)
        return;
    Canvas canvas = parentCanvas.within(transform(), std::min(alpha, 1.0));
    canvas.owner = serial_;
    draw(mask_ ? canvas.maskedBy(*mask_) : canvas);
}

void Node::hitTest(Vec inParent, std::vector<Ref<Node>>& hits)
{
    if (!hitTestable && (!visible || alpha <= 0))
        return;
    // At a scale of 0 the inverse gives not-a-number, which fails both tests below, so a flattened
    // node is not hit. The radius is scaled with the node: 10 at scale 2 reaches 20 in the parent.
    const Vec local = transform().inverse()(inParent);
    if (!hitRadius)
        collectHits(local, hits);
    else if (local.length() < *hitRadius)
        hits.emplace_back(*this);
}

void Node::collectHits(Vec local, std::vector<Ref<Node>>& hits)
{
    if (const auto box = bounds(); box && box->contains(local))
        hits.emplace_back(*this);
}

void Group::insert(std::size_t index, Node& node)
{
    // The index counts after the node has been taken out: with A, B, C in this group, inserting A
    // at 2 gives B, C, A.
    if (node.alive() && node.parent_)
        attach(node.parent_->detach(node), index);
}

void Group::clear()
{
    // Walks the copy that children() makes, since remove() erases from children_.
    for (Node* node : children())
        node->remove();
}

std::size_t Group::indexOf(const Node& node) const
{
    return std::ranges::find(children_, &node, &std::unique_ptr<Node>::get) - children_.begin();
}

std::optional<Box> Group::bounds() const
{
    std::optional<Box> all;
    for (const auto& node : children_)
        if (const auto own = node->bounds()) {
            const Box box = node->transform()(*own);
            all = all ? all->joined(box) : box;
        }
    return all;
}

void Group::draw(const Canvas& canvas)
{
    for (const auto& node : children_)
        node->render(canvas);
}

void Group::markRemoved()
{
    Node::markRemoved();
    for (const auto& node : children_)
        node->markRemoved();
}

void Group::collectHits(Vec local, std::vector<Ref<Node>>& hits)
{
    for (auto node = children_.rbegin(); node != children_.rend(); ++node)
        (*node)->hitTest(local, hits);
}

void Group::attach(std::unique_ptr<Node> child, std::size_t index)
{
    child->parent_ = this;
    // A child added to a removed group is dead from the start, like the rest of that subtree.
    if (!alive())
        child->markRemoved();
    children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
}

std::unique_ptr<Node> Group::detach(Node& child)
{
    // The child must be in this group, or the place would be the end of the list. Ownership is
    // moved out before the erase, which would otherwise destroy the node.
    const auto place = children_.begin() + indexOf(child);
    std::unique_ptr<Node> owned = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return owned;
}

void Group::visit(const std::function<void(Node&)>& visitor) const
{
    for (const auto& node : children_) {
        // A group comes before its own children. The visitor must not add or remove children, as
        // the live list is being walked.
        visitor(*node);
        if (const auto* group = dynamic_cast<const Group*>(node.get()))
            group->visit(visitor);
    }
}

} // namespace stage
