/*
 * Builds the title picture and keeps it moving while the packs load, then offers the play button.
 * The constructor sets up the sky, the logo and the sound switches, and hands downloadPacks an
 * action that adds the play button once the loading ends or its time is up. The clouds need no
 * outside clock, since each movement starts the next one when it is done.
 */
#include "title/title_scene.h"

#include "shell/art_loader.h"
#include "ui/options_widget.h"
#include "ui/pack_download.h"

#include <fmt/core.h>

namespace title {

using namespace ui;

namespace {

constexpr const char *skyPicture = "image/NewMenu/BgMenu.png", *logoPicture = "image/logo.png";
constexpr int bigClouds = 5;

std::string bigCloudPicture(int number)
{
    return fmt::format("image/NewMenu/BigCloud{}.png", number);
}

} // namespace

std::vector<FilePath> TitleScene::largePictures()
{
    std::vector<FilePath> pictures{skyPicture, logoPicture};
    for (int i = 1; i <= bigClouds; ++i)
        pictures.emplace_back(bigCloudPicture(i));
    return pictures;
}

TitleScene::TitleScene(Shell& shell) : Scene(shell.stage), shell_(shell)
{
    addSky();
    addLogo();
    shell.print("vorlaOptions 1.6");
    const double inset = 19 * shell.scl;
    addSoundOptions(*this, shell).at(inset, inset);

    // Each touch event goes through hitButtons, so the highlight follows the finger, but a button
    // acts only on release.
    onTouch([this](const Touch& touch) {
        if (const ScreenButton* button = buttons.hitButtons(touch.position); button && touch.released())
            button->act();
        else if (touch.phase == Phase::cancelled)
            buttons.clearHighlights();
        // The touch must pass on, because the sound options listen on the whole stage.
        return false;
    });

    const auto offerPlay = [this] { addPlayButton(shell_, *this, buttons, [this] { shell_.show_map(); }); };
    // The houses that come with the game can be played however slow the host is.
    if (const auto bar = downloadPacks(shell, *this, {miniaturesPack, packOf(Location::village)}, offerPlay,
                                       shell.settings.packTransfer.time)) {
        // This is the height at which addPlayButton puts its button, so the button takes the bar's
        // place.
        bar->y = shell.H - 210 * shell.scaleGraphics;
        // The sky is light enough for the bar and its outlined label without the dark plate.
        bar->back->alpha = 0;
    }
}

void TitleScene::addSky()
{
    Image& background = add<Image>(skyPicture).at(stage().centre());
    // The larger ratio leaves no gap: a 500 by 400 picture on a 1000 by 600 screen gives 2 and
    // 1.5, and at 2 it covers 1000 by 800.
    const double cover = std::max(shell_.W / background.width(), shell_.H / background.height());
    background.setScale(cover);
    for (int i = 1; i <= 3; ++i)
        drift(add<Image>(fmt::format("image/NewMenu/cloud{}.png", i)).scaled(shell_.scaleGraphics / 2));
    for (int i = bigClouds; i >= 1; --i)
        sway(add<Image>(bigCloudPicture(i)).scaled(cover).at(stage().centre()));
}

void TitleScene::drift(Node& cloud)
{
    Random& random = shell_.random();
    const double beyond = 200 * shell_.scaleGraphics;
    cloud.moveTo({shell_.W + beyond, random.unit() * 100 * shell_.scaleGraphics});
    // Each pass ends by starting another from the right, with a new height and duration; a random
    // value of 0.5 gives 14.5 s.
    cloud.tween(13s + 3s * random.unit()).xTo(-beyond).onDone([this, &cloud] { drift(cloud); });
}

void TitleScene::sway(Node& cloud)
{
    Random& random = shell_.random();
    const double middle = shell_.W / 2, reach = 10 + random.unit() * 10;
    const Millis there = 9s + 3s * random.unit(), back = 9s + 3s * random.unit();
    // The second leg returns to the middle, so the next call can start from there without a jump.
    cloud.tween(there, Ease::inQuad).xTo(middle - reach).then(back, Ease::inQuad).xTo(middle).onDone([this, &cloud] {
        sway(cloud);
    });
}

void TitleScene::addLogo()
{
    Image& logo = add<Image>(logoPicture).scaled(shell_.scl * 0.135);
    // The resting place is set before yFrom gives the start. With a drawn height of 100 and a scl
    // of 1, the logo drops from -100 to 56.
    logo.at(shell_.W / 2, logo.drawnHeight() / 2 + 6 * shell_.scl)
        .tween(500ms, Ease::outQuad)
        .yFrom(-logo.drawnHeight());
    shell_.sound_play("logo_dragons");
}

} // namespace title
