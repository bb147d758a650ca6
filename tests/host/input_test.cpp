/*
 * Feeds made-up SDL events to the input layer and compares the touches that reach the stage,
 * written as "id phase x,y". Touches come from two sources: the events themselves, and checkMouse,
 * which compares what the events have told with the state of the desktop's mouse. The tests set
 * that state by hand between calls, so each order of lost, late and untold presses can be played
 * out step by step.
 */
#include "headless/host.h"
#include "host/input.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace stage;
using testing::ElementsAre;

/// The window is half as tall as the content, with black margins of 100 at its sides.
struct WindowInput : testing::Test {
    headless::Host host;
    /// What the desktop says of the mouse, between two turns of events.
    host::MouseNow now;
    // The lambda reads `now` at each call, so a test changes the answer by assigning to it.
    host::Input input{host.stage, [this] { return now; }};
    std::vector<std::string> heard;

    void SetUp() override
    {
        host.stage.root().onStageTouch([this](const Touch& touch) {
            // Indexed by the number of the phase, so the order must match the enum's.
            constexpr const char* phases[] = {"began", "moved", "ended", "cancelled"};
            heard.push_back(fmt::format("{} {} {:.0f},{:.0f}", touch.id, phases[static_cast<int>(touch.phase)],
                                        touch.position.x, touch.position.y));
            return true;
        });
    }
    // At 560 by 640 the content is drawn at half size behind a margin of 100. A mouse pixel counts
    // by its centre: x = 200 becomes (200.5 - 100) * 2 = 201, and y = 200 becomes 200.5 * 2 = 401.
    void send(const SDL_Event& event) { input.handle(event, {560, 640}); }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0)
    {
        send({.button = {.type = type, .which = device, .button = button, .x = x, .y = y}});
    }
    void move(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void check(bool leftDown, bool onWindow = true)
    {
        now = {leftDown, onWindow};
        input.checkMouse({560, 640});
    }
};

TEST_F(WindowInput, OnlyTheLeftButtonOnThePictureIsATouch)
{
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 200, .y = 200}});
    mouse(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_BUTTON_RIGHT);
    // x = 50 lies in the black margin, so neither this press nor its release is heard.
    mouse(SDL_MOUSEBUTTONDOWN, 50, 200);
    mouse(SDL_MOUSEBUTTONUP, 50, 200);
    mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 202, .y = 200}});
    mouse(SDL_MOUSEBUTTONUP, 202, 200);
    EXPECT_THAT(heard, ElementsAre("0 began 201,401", "0 moved 205,401", "0 ended 205,401"));
}

TEST_F(WindowInput, FingersCountOnceAndAreCancelledByMinimising)
{
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 7, .fingerId = 40, .x = 0.5, .y = 0.25}});
    // SDL's mouse copy of the finger above, marked by its device. Counting it would begin a second
    // touch.
    mouse(SDL_MOUSEBUTTONDOWN, 280, 160, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 7, .fingerId = 41, .x = 0.5, .y = 0.5}});
    // Finger 41 has not been lifted. Its old touch is cancelled at 360,640 and a new one begins
    // under the next id.
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 7, .fingerId = 41, .x = 0.5, .y = 0.75}});
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(host.stage.suspended());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(host.stage.suspended());
    EXPECT_THAT(heard, ElementsAre("0 began 360,320", "1 began 360,640", "1 cancelled 360,640", "2 began 360,960",
                                   "0 cancelled 360,320", "2 cancelled 360,960"))
        << "a finger that comes down again unreleased ends where it was last seen";
}

// The events tell of no release when the button goes up off a window that is hidden or has lost the focus, and of no
// press until they have told of a release.
TEST_F(WindowInput, ALostReleaseEndsWhereLastSeenAndTheUntoldPressBeginsATouch)
{
    mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
    move(203, 200);
    check(true);
    // One check with the button up is not enough to end the touch. The second in a row, below,
    // cancels it.
    check(false);
    EXPECT_THAT(heard, ElementsAre("0 began 201,401", "0 moved 207,401")) << "its release may be on its way";
    check(false);
    // Moves the pointer with no touch under way. It is unheard, but the untold press found later
    // begins here, at 301,601.
    move(250, 300);
    check(true, false);
    EXPECT_THAT(heard, ElementsAre("0 began 201,401", "0 moved 207,401", "0 cancelled 207,401"))
        << "a press in another window is not for the game";

    check(false);
    check(true);
    move(252, 300);
    mouse(SDL_MOUSEBUTTONUP, 252, 300);
    // The touch has ended properly, so further checks must not cancel it as well.
    check(false);
    check(false);
    check(false);
    EXPECT_THAT(heard, ElementsAre("0 began 201,401", "0 moved 207,401", "0 cancelled 207,401", "1 began 301,601",
                                   "1 moved 305,601", "1 ended 305,601"));

    heard.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
    // Two checks cancel touch 2, so the release that follows belongs to no touch and is told as a
    // whole press, number 3.
    check(false);
    check(false);
    mouse(SDL_MOUSEBUTTONUP, 250, 300);
    EXPECT_THAT(heard, ElementsAre("2 began 201,401", "2 cancelled 201,401", "3 began 301,601", "3 ended 301,601"))
        << "a quick press between two checks is told by its release alone";
}

TEST_F(WindowInput, AMinimisedGameHearsNoUntoldPress)
{
    mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    // Released, released, pressed is the order that would begin a touch in a visible window. While
    // minimised it must do nothing, and once restored the same three checks begin touch 1.
    for (const bool leftDown : {false, false, true})
        check(leftDown);
    EXPECT_THAT(heard, ElementsAre("0 began 201,401", "0 cancelled 201,401"));
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    for (const bool leftDown : {false, false, true})
        check(leftDown);
    EXPECT_THAT(heard, ElementsAre("0 began 201,401", "0 cancelled 201,401", "1 began 201,401"));
}

TEST_F(WindowInput, HeldEscapeIsOneBackKey)
{
    int backs = 0;
    host.stage.root().onKey([&](const KeyEvent& key) { return backs += key.down && key.key == Key::back, true; });
    // SDL marks the key-downs of a held key with `repeat`, and only the first, with 0, may count.
    for (const Uint8 repeat : {0, 1, 1})
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(backs, 1);
}

} // namespace
