/*
 * Lays a full-screen backdrop, runs a chain of tweens over the two pictures, and ends either when
 * the last tween is done or when a touch is released. Both ways go through finish(), which hands
 * control to the owner's action; the timed way then fades the group out, while a tap removes it at
 * once.
 */
#include "title/splash.h"

#include <utility>

namespace title {

using namespace shell;

Splash::Splash(Shell& shell, Action onDone) : Group(shell.stage), onDone_(std::move(onDone))
{
    shell.print("vorlaComix 1.6");
    const double s = shell.scaleGraphics / 2;
    const Vec centre = stage().centre(), apart{0, 100 * shell.scaleGraphics};

    add<Rect>(shell.W, shell.H).at(centre);
    Image& logo = add<Image>("brindel/brindel_logo.png").at(centre - apart).scaled(5 * s);
    Image& name = add<Image>("brindel/brindel_name.png").at(centre + apart).scaled(s).faded(0.8);
    Mask& sweep = name.setMask("brindel/bar_h.png");
    sweep.rotation = 45;
    sweep.x = -shell.W / 2;

    logo.tween(200ms, Ease::outQuad).fadeFrom(0);
    logo.tween(600ms, Ease::outQuad).scaleTo(s / 2).then(600ms, Ease::outQuad).scaleTo(s);
    // The delay equals the logo's two steps of 600 ms, so the name appears as the logo comes to
    // rest. Three steps of 400 ms follow, so finish() runs about 2.4 s after the start.
    Tween& reveal = name.tween(400ms).delay(1200ms).to(sweep.x, shell.W / 2).fadeTo(1);
    reveal.then(400ms, Ease::outQuad).scaleTo(1.5 * s).then(400ms, Ease::outQuad).scaleTo(s).onDone([this] {
        finish();
        tween(200ms, Ease::outQuad).fadeTo(0).thenRemove();
    });

    touch_ = onTouch([this](const Touch& touch) {
        if (touch.released()) {
            finish();
            remove();
        }
        return true;
    });
}

void Splash::finish()
{
    // From here on the splash only fades out, and a tap goes to what lies beneath it.
    touch_.cancel();
    // The member is emptied before the call, so a second finish() finds nothing to run.
    if (const Action onDone = std::exchange(onDone_, {}))
        onDone();
}

} // namespace title
