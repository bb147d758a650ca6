/// The display tree. A group owns its children; every tween, timer and listener belongs to a node and ends with it.
/// Removing a node is safe at any time, even from inside its own callback: its memory is freed after the event.
#pragma once

#include "stage/events.h"
#include "stage/listeners.h"
#include "stage/platform.h"
#include "stage/tween.h"

#include <optional>

namespace stage {

class Group;
class Stage;
class Texture;
struct Canvas;

/// Shows a node where the picture is white. It is centred on its position in the node's own frame, and its edge
/// pixels extend without end.
struct Mask {
    std::shared_ptr<const Texture> picture;
    double x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;
};

class Node {
public:
    explicit Node(Stage& stage);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() { *alive_ = false; }

    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    /// In degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// The point of the node's box that stands at its position: {0, 0} is the top left, {1, 1} the bottom right.
    /// Without one, the node's origin does, which for everything but a group or a line is its centre.
    std::optional<Vec> anchor;
    /// Takes touches even while hidden or fully transparent.
    bool hitTestable = false;
    /// Takes touches within this distance of its origin, in its own frame, in place of its box or its children.
    std::optional<double> hitRadius;

    Vec position() const { return {x, y}; }
    void moveTo(Vec p) { x = p.x, y = p.y; }
    void setScale(double scale) { xScale = yScale = scale; }
    Mask& setMask(const FilePath& picture);

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    /// False once the node, or a group above it, has been removed.
    bool alive() const { return *alive_; }
    /// It and every group above it are visible and not fully transparent.
    bool showing() const;
    void remove();
    void toFront();
    void toBack();

    /// The box around what it shows, in its own frame; none for an emitter or an empty group.
    virtual std::optional<Box> bounds() const = 0;
    /// Before its own scale.
    double width() const { return bounds().value_or(Box{}).width(); }
    double height() const { return bounds().value_or(Box{}).height(); }
    /// With its own scale.
    double drawnWidth() const { return width() * std::abs(xScale); }
    double drawnHeight() const { return height() * std::abs(yScale); }
    Vec drawnSize() const { return {drawnWidth(), drawnHeight()}; }

    /// From its own frame to its parent's.
    Transform transform() const;
    /// From its own frame to the screen.
    Transform contentTransform() const;
    Vec localToContent(Vec local) const { return contentTransform()(local); }
    Vec contentToLocal(Vec content) const { return contentTransform().inverse()(content); }
    Vec contentPosition() const;
    Box contentBounds() const { return contentTransform()(bounds().value_or(Box{})); }

    Tween& tween(Millis time, Ease ease = Ease::linear);
    /// Fades out and in again, once in each period, without end.
    Tween& blink(Millis period);
    /// The properties stay where they are, and no callback runs. Timers are not touched.
    void cancelTweens();
    void cancelTweens(std::string_view tag);

    Handle after(Millis wait, Action action);
    /// 30 times a second, in the order of registration.
    Handle onFrame(Action step);
    /// The same, until the step answers false.
    Handle onFrameWhile(std::function<bool()> step);
    /// These answer true to consume the event.
    Handle onTouch(std::function<bool(const Touch&)> listener);
    /// Hears every touch that no node has consumed.
    Handle onStageTouch(std::function<bool(const Touch&)> listener);
    Handle onKey(std::function<bool(const KeyEvent&)> listener);
    Handle onLifecycle(std::function<void(Lifecycle)> listener);

    /// Ties a callback for the outside world to this node: it does nothing once the node is removed.
    template <class Callback>
    auto guarded(Callback callback)
    {
        return [alive = alive_, callback = std::move(callback)](auto&&... arguments) {
            if (*alive)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// For `Ref`.
    std::shared_ptr<const bool> aliveFlag() const { return alive_; }

protected:
    virtual void draw(const Canvas& canvas) = 0;
    virtual void markRemoved() { *alive_ = false; }
    /// Appends the nodes under a point of this node's own frame, topmost first.
    virtual void collectHits(Vec local, std::vector<Ref<Node>>& hits);

private:
    friend class Group;
    friend class Stage;

    void render(const Canvas& parentCanvas);
    void hitTest(Vec inParent, std::vector<Ref<Node>>& hits);

    Stage& stage_;
    /// Tells it apart from every other node of its stage, even one made where it was.
    const std::uint64_t serial_;
    Group* parent_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<Mask> mask_;
    Listeners<const Touch&> touchListeners_;
};

/// Lets a node be laid out in one expression that keeps its type: `Image& a = add<Image>("a.png").at(x, y).scaled(2)`.
/// A group of your own gets the same from `class Mine : public Placeable<Mine, Group>`.
template <class Self, class Base = Node>
class Placeable : public Base {
public:
    using Base::Base;

    Self& at(Vec position) { return this->moveTo(position), self(); }
    Self& at(double atX, double atY) { return at({atX, atY}); }
    Self& scaled(double scale) { return scaled(scale, scale); }
    Self& scaled(double across, double down) { return this->xScale = across, this->yScale = down, self(); }
    Self& rotated(double degrees) { return this->rotation = degrees, self(); }
    Self& faded(double opacity) { return this->alpha = opacity, self(); }
    Self& anchored(double across, double down) { return this->anchor = Vec{across, down}, self(); }
    Self& hidden() { return this->visible = false, self(); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
};

/// Children are drawn in order, the first at the bottom. Its box is the one around them all, hidden ones included.
class Group : public Placeable<Group> {
public:
    using Placeable::Placeable;

    /// Makes a child on top. The stage is passed as the first argument when the constructor takes it.
    template <std::derived_from<Node> T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        if constexpr (std::constructible_from<T, Stage&, Arguments...>)
            return adopt(std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...));
        else
            return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    template <std::derived_from<Node> T>
    T& adopt(std::unique_ptr<T> child)
    {
        T& node = *child;
        attach(std::move(child), children_.size());
        return node;
    }

    /// Moves a node here from wherever it is, keeping its own x, y and scale: on top, or at an index from 0.
    void insert(Node& node) { insert(SIZE_MAX, node); }
    void insert(std::size_t index, Node& node);
    void clear();

    std::size_t numChildren() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_.at(index); }
    std::size_t indexOf(const Node& node) const;
    /// A list of its own, so children may be added and removed while walking it.
    template <class T = Node>
    std::vector<T*> children() const
    {
        std::vector<T*> found;
        for (const auto& node : children_)
            if (auto* match = dynamic_cast<T*>(node.get()))
                found.push_back(match);
        return found;
    }
    /// The nodes of a type at any depth below, in drawing order.
    template <class T>
    std::vector<T*> descendants() const
    {
        std::vector<T*> found;
        visit([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node))
                found.push_back(match);
        });
        return found;
    }

    std::optional<Box> bounds() const override;

protected:
    void draw(const Canvas& canvas) override;
    void markRemoved() override;
    void collectHits(Vec local, std::vector<Ref<Node>>& hits) override;

private:
    friend class Node;

    void attach(std::unique_ptr<Node> child, std::size_t index);
    std::unique_ptr<Node> detach(Node& child);
    void visit(const std::function<void(Node&)>& visitor) const;

    std::vector<std::unique_ptr<Node>> children_;
};

} // namespace stage
