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
    const auto byMouse = [](const auto& at) { return at.which != SDL_TOUCH_MOUSEID; };
    const auto mouseAt = [](const auto& at) { return Vec{at.x + 0.5, at.y + 0.5}; };
    const auto finger = [&](Phase phase) {
        const SDL_TouchFingerEvent& at = event.tfinger;
        point({at.touchId, at.fingerId}, phase, {at.x * windowSize.x, at.y * windowSize.y}, windowSize);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && byMouse(event.button))
            mouseButton(event.type == SDL_MOUSEBUTTONDOWN, mouseAt(event.button), windowSize);
        break;
    case SDL_MOUSEMOTION:
        if (byMouse(event.motion))
            point(mouse, Phase::moved, lastMouse_ = mouseAt(event.motion), windowSize);
        break;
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

void Input::mouseButton(bool down, Vec inWindow, Vec windowSize)
{
    lastMouse_ = inWindow;
    heldByEvents_ = down;
    upChecks_ = 0;
    // After a lost release, a press and its release both came between two checks, and only the release was told.
    if (std::exchange(releaseLost_, false) && !down)
        point(mouse, Phase::began, inWindow, windowSize);
    point(mouse, down ? Phase::began : Phase::ended, inWindow, windowSize);
}

void Input::checkMouse(Vec windowSize)
{
    if (!heldByEvents_ || stage_.suspended())
        return;
    const MouseNow now = mouseNow_();
    if (now.leftDown) {
        upChecks_ = 0;
        // A press elsewhere on the desktop is not for the game.
        if (releaseLost_ && now.onWindow) {
            releaseLost_ = false;
            point(mouse, Phase::began, lastMouse_, windowSize);
        }
        return;
    }
    // A release that was told comes with the next turn of events.
    if (++upChecks_ >= 2 && !std::exchange(releaseLost_, true))
        cancel(mouse);
}

void Input::point(Source source, Phase phase, Vec inWindow, Vec windowSize)
{
    const Box view = fitted(stage_.size(), windowSize);
    const Vec position = (inWindow - Vec{view.left, view.top}) * (stage_.size().y / view.height());
    if (phase == Phase::began) {
        // One whose release never came is cancelled where it was last seen.
        cancel(source);
        // Windows wait off the screen, so a press on the black margin must reach nothing.
        if (!view.contains(inWindow))
            return;
        pointers_.emplace(source, Pointer{nextId_++});
    }
    const auto found = pointers_.find(source);
    if (found == pointers_.end())
        return;
    const Touch touch{phase, position, found->second.id};
    found->second.position = position;
    if (touch.lifted())
        pointers_.erase(found);
    stage_.touch(touch);
}

void Input::cancel(Source source)
{
    const auto open = pointers_.find(source);
    if (open == pointers_.end())
        return;
    const Pointer lost = open->second;
    pointers_.erase(open);
    stage_.touch({Phase::cancelled, lost.position, lost.id});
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
