#include "host/input.h"

#include "host/render/renderer.h"

#include <utility>

namespace host {
namespace {

using namespace stage;

Key keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_BACKSPACE: return Key::deleteBack;
    default: return Key::other;
    }
}

} // namespace

void Input::handle(const SDL_Event& event, Vec windowSize)
{
    // A finger also comes as a mouse, which must not count twice.
    const auto mouse = [&](Phase phase, const auto& at) {
        if (at.which != SDL_TOUCH_MOUSEID)
            point({SDL_MOUSE_TOUCHID, 0}, phase, Vec{at.x + 0.5, at.y + 0.5}, windowSize);
    };
    const auto finger = [&](Phase phase) {
        const SDL_TouchFingerEvent& at = event.tfinger;
        point({at.touchId, at.fingerId}, phase, {at.x * windowSize.x, at.y * windowSize.y}, windowSize);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::began : Phase::ended, event.button);
        break;
    case SDL_MOUSEMOTION: mouse(Phase::moved, event.motion); break;
    case SDL_FINGERDOWN: finger(Phase::began); break;
    case SDL_FINGERMOTION: finger(Phase::moved); break;
    case SDL_FINGERUP: finger(Phase::ended); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat)
            stage_.key({keyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setSuspended(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN)
            setSuspended(false);
        break;
    default: break;
    }
}

void Input::point(Source source, Phase phase, Vec inWindow, Vec windowSize)
{
    const Box view = fitted(stage_.size(), windowSize);
    const Vec position = (inWindow - Vec{view.left, view.top}) * (stage_.size().y / view.height());
    // Windows wait off the screen, so a press on the black margin must reach nothing.
    if (phase == Phase::began && view.contains(inWindow))
        pointers_.try_emplace(source, Pointer{nextId_++});
    const auto found = pointers_.find(source);
    if (found == pointers_.end())
        return;
    const Touch touch{phase, position, found->second.id};
    found->second.position = position;
    if (touch.lifted())
        pointers_.erase(found);
    stage_.touch(touch);
}

void Input::setSuspended(bool suspended)
{
    if (suspended == stage_.suspended())
        return;
    for (const auto& [source, pointer] : std::exchange(pointers_, {}))
        stage_.touch({Phase::cancelled, pointer.position, pointer.id});
    stage_.lifecycle(suspended ? Lifecycle::suspend : Lifecycle::resume);
}

} // namespace host
