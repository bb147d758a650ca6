/// The scene switcher. One scene is current at a time, at the bottom of the stage.
#pragma once

#include "stage/stage.h"

namespace shell {

class Scene : public stage::Group {
public:
    using Group::Group;

    /// The game's name for what runs once, just before the scene is removed. Its listeners end with it by themselves,
    /// so this is for what it holds outside the tree: the level lets go of its art here.
    virtual void removeAllListeners() {}
};

enum class SceneName { screenMenu, screenMap, screenGame };

class Director {
public:
    using Builder = std::function<std::unique_ptr<Scene>()>;
    /// The pictures that would make a scene's first frame slow.
    using PictureList = std::function<std::vector<stage::FilePath>()>;

    explicit Director(stage::Stage& stage) : stage_(stage) {}

    void define(SceneName name, Builder builder, PictureList largePictures = {});
    /// Has a scene's large pictures loaded in the background, ahead of the change to it.
    void prepare(SceneName name);
    /// The old scene is gone before the new one is built.
    Scene& changeScene(SceneName name);
    /// Runs the action behind a black cover that fades in and out again.
    void show_fade_gfx(stage::Action action);

    /// The current scene, when it is of that type.
    template <class T = Scene>
    T* current() const
    {
        return dynamic_cast<T*>(current_.get());
    }
    /// A cover is fading in: the current scene is about to go, and should start nothing more.
    bool leaving() const { return fadesUnderWay_ > 0; }

private:
    struct Definition {
        Builder build;
        PictureList largePictures;
    };

    stage::Rect& addCover();

    stage::Stage& stage_;
    std::map<SceneName, Definition> scenes_;
    std::vector<std::shared_ptr<const stage::Texture>> prepared_;
    stage::Ref<Scene> current_;
    int fadesUnderWay_ = 0;
};

} // namespace shell
