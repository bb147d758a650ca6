/*
 * Runs two overlays from frame callbacks that stop themselves once nothing is left to show. Each
 * step function returns whether it needs another frame, and a new message or save starts the
 * callback only when none is running.
 */
#include "shell/overlays.h"

#include <utility>

namespace shell {

using namespace stage;

constexpr double lineHeight = 30;

DebugOverlay::DebugOverlay(Stage& stage, double textSize) : Group(stage), textSize_(textSize)
{
    y = 10;
}

void DebugOverlay::addLine(std::string_view text)
{
    const double before = messages_.size();
    Group& line = add<Group>().at(0, lineHeight * before);
    const Text& label = line.add<Text>(text, textSize_, Font::system).colored(rgb(250, 250, 250)).anchored(0, 0.5);
    line.add<Rect>(label.width(), lineHeight, black(0.8)).anchored(0, 0.5).toBack();
    messages_.push_back({line, 6000ms + 500ms * before});
    if (messages_.size() == 1)
        onFrameWhile([this] { return step(); });
}

bool DebugOverlay::step()
{
    for (Message& message : messages_)
        if ((message.ttl -= Stage::frameTime) < 0ms)
            message.line.alpha = std::max(0.0, message.line.alpha - Stage::frameTime / 1500ms);
    // Only the front line is ever removed; the rest move up one place, so the next new line still
    // fits right below them.
    if (messages_.front().line.alpha == 0) {
        messages_.front().line.remove();
        messages_.pop_front();
        for (Message& message : messages_)
            message.line.y -= lineHeight;
    }
    return !messages_.empty();
}

SavingIcon::SavingIcon(Stage& stage) : Placeable(stage)
{
    add<Image>("gfx/saving1.png");
    flash_ = &add<Image>("gfx/saving2.png").faded(0);
    anchored(0, 0).hidden();
}

void SavingIcon::go()
{
    visible = true;
    alpha = 1;
    // A flag, not a count: several saves during one flash give a single further flash.
    flashWanted_ = true;
    if (!stepping_.active())
        stepping_ = onFrameWhile([this] { return step(); });
}

bool SavingIcon::step()
{
    // One phase runs per frame: the flash fades over 34 frames, 5 idle ones follow, then a wanted
    // flash starts over. Only without one does the icon itself fade, in 15 frames.
    if (flash_->alpha > 0) {
        flash_->alpha = std::max(0.0, flash_->alpha - 0.03);
    } else if (idleFrames_ > 0) {
        --idleFrames_;
    } else if (std::exchange(flashWanted_, false)) {
        flash_->alpha = 1;
        idleFrames_ = 5;
    } else if (alpha > 0) {
        alpha = std::max(0.0, alpha - 0.07);
    } else {
        visible = false;
    }
    return visible;
}

} // namespace shell
