/// A piece as it is seen and touched. The host may move, fade and scale it and cancel its tweens, but never removes it.
#pragma once

#include "match3/events.h"
#include "match3/types.h"
#include "stage/image.h"

namespace match3 {

/// A run of frames of a piece's sheet.
struct Animation {
    std::string name = "default";
    int start = 1;
    /// Without one, the first frame is also the last.
    std::optional<int> finish{};
    stage::Millis time{};
    bool loop = false;
};

class Item : public stage::Group {
public:
    enum class TouchPhase { touched, ended };

    /// What all pieces of one game share.
    struct Setting {
        Game& game;
        int itemSize, cellSize;
        std::function<void(const ItemEvent&)> onItemEvent;
        std::function<void(Item&, TouchPhase)> onItemTouch;
    };

    Item(stage::Stage& stage, const Setting& setting, const ItemParams& params, int serial);

    /// No other piece of its game ever has the same.
    int serial() const { return serial_; }
    const ItemProps& props() const { return props_; }

    /// Adds a sequence, or replaces the one of that name. Both do nothing to a piece without a sheet.
    void setAnimation(const Animation& animation);
    void playAnimation(std::string_view name);

    // The rest is the engine's.

    /// Gives it its body and lets it take touches; until then it raises no events.
    void visualize();
    void invokeEvent(ItemEvent::Name name, int index = 0, ItemEvent::Phase phase = ItemEvent::Phase::none);
    void damage(int strength = 1);
    void activate(bool activated);
    void expose(bool exposed) { props_.exposed = exposed; }
    void dispose() { remove(); }

protected:
    void collectHits(stage::Vec local, std::vector<stage::Ref<stage::Node>>& hits) override;

private:
    stage::Node& makeBody();
    stage::Node& makePlaceholder();
    bool takeTouch(const stage::Touch& touch);

    const Setting& setting_;
    ItemProps props_;
    int serial_;
    stage::Ref<stage::Node> body_;
    std::shared_ptr<const stage::ImageSheet> sheet_;
    std::vector<stage::Sequence> sequences_;
};

} // namespace match3
