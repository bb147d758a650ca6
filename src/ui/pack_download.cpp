/*
 * Fetches packs behind a progress bar and supplies the play button that a scene may show
 * afterwards. Loader events move the bar until one without progress ends the download, as a
 * success or as a failure with a notice. Either outcome calls ended, as does running out of
 * patience, so the scene goes on even when offline.
 */
#include "ui/pack_download.h"

#include "shell/art_loader.h"
#include "ui/decor.h"

namespace ui {
namespace {

void showOffline(Group& scene)
{
    Group& notice = scene.add<Group>().at(scene.stage().centre());
    addPlatedText(notice, "No internet connection!", 60, {}, {50, 20}, 0.85).colored(rgb(255, 90, 80));
    // The tween changes nothing and only serves as a timer.
    notice.tween(1500ms).thenRemove();
}

} // namespace

Ref<ProgressBar> downloadPacks(Shell& shell, Group& scene, const std::vector<std::string>& packs, Action ended,
                               std::optional<Millis> patience)
{
    ProgressBar& bar = scene.add<ProgressBar>(shell.scl).scaled(0.22 * shell.scl).at(shell.stage.centre());
    // A slow start should not look like a hang.
    const Handle nudge = bar.after(1500ms, [&bar] { bar.increase(0.08); });
    // Whichever comes first removes the bar, and with it the way of the other to `ended`.
    if (patience)
        bar.after(*patience, [&bar, ended] {
            bar.remove();
            ended();
        });

    const auto onEvent = [&shell, &scene, &bar, nudge, ended](const LoaderEvent& event) {
        if (event.progress) {
            // Real progress makes the early nudge needless.
            nudge.cancel();
            bar.increase(*event.progress);
            if (!event.subText.empty())
                bar.label->setText(event.subText);
            return;
        }
        if (event.completed) {
            shell.saveData();
        } else {
            showOffline(scene);
        }
        bar.remove();
        ended();
    };
    // This must happen before the loader starts on the same packs.
    for (const std::string& pack : packs)
        forgetIfIncomplete(shell, pack);
    ArtLoader(shell, packs, bar.guarded(onEvent));
    return bar;
}

void addPlayButton(Shell& shell, Group& parent, ButtonList& buttons, Action play)
{
    const auto act = [&shell, play = std::move(play)] {
        // Taps during a scene change are ignored, so play cannot run a second time then.
        if (shell.director.leaving())
            return;
        shell.sound_play("play_button");
        play();
    };
    const Vec place{shell.W / 2, shell.H - 210 * shell.scaleGraphics};
    // The hit box is taken at 0.24 and the picture is then drawn at 0.25: at a scl of 1, a picture
    // 400 wide shows 100 wide with a box of 96.
    buttons.newButton(parent, "image/NewMenu/PlayBtn.png", place, shell.scl * 0.24, "play", act, true)
        .node->setScale(shell.scl * 0.25);
}

} // namespace ui
