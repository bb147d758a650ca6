/*
 * Builds scenes on demand from the definitions registered by name, and hides the change behind
 * black covers. `define` must come before `prepare` or `changeScene`, since `at` throws for an
 * unknown name.
 */
#include "shell/director.h"

namespace shell {

using namespace stage;

void Director::define(SceneName name, Builder builder, PictureList largePictures)
{
    scenes_[name] = {std::move(builder), std::move(largePictures)};
}

void Director::prepare(SceneName name)
{
    prepared_.clear();
    if (const PictureList& largePictures = scenes_.at(name).largePictures)
        for (const FilePath& picture : largePictures())
            prepared_.push_back(stage_.pictures().readied(picture));
}

Scene& Director::changeScene(SceneName name)
{
    if (current_) {
        current_->removeAllListeners();
        current_.remove();
    }
    current_ = stage_.root().adopt(scenes_.at(name).build());
    // An adopted scene would otherwise lie above the cover that hides the change.
    current_->toBack();
    return *current_;
}

void Director::show_fade_gfx(Action action)
{
    // A count, not a flag, because fades can overlap: `leaving` holds until the last pending
    // action starts.
    ++fadesUnderWay_;
    const auto behindTheCover = [this, action = std::move(action)] {
        --fadesUnderWay_;
        action();
        addCover().tween(200ms, Ease::inQuad).fadeTo(0).thenRemove();
    };
    addCover().tween(300ms, Ease::outQuad).fadeFrom(0).onDone(behindTheCover).then(100ms).thenRemove();
}

Rect& Director::addCover()
{
    return stage_.root().add<Rect>(stage_.size().x, stage_.size().y, black()).at(stage_.centre());
}

} // namespace shell
