/*
 * Draws small scenes through a camera onto a 200 by 200 stage and checks single pixels, draw calls
 * or the bytes that pictures take up. The fixture paints PNG files into the host's files, the
 * tests hang nodes that show them on the root, and a shot of the stage tells what came out.
 * Loading ahead goes on while frames are drawn, so those tests draw again and again until the byte
 * count moves, with a limit on the wait. The parameterized tests at the end give two cameras the
 * same stage, one redrawing what changed and one told to redraw it all, and want equal pixels
 * after each change.
 */
#include "headless/host.h"
#include "host/camera.h"
#include "host/render/atlas.h"
#include "stage/codecs.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace stage;
using Pixel = std::array<int, 4>;

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, clear{};
// An empty stage comes out as opaque black too, so the tests read dark as "nothing is drawn here".
constexpr Pixel paper{255, 255, 255, 255}, dark{0, 0, 0, 255};

// Allows each channel, alpha included, to be off by 3, for results that hang on the rounding of a
// blend, a filter or a gradient. Flat opaque colours are compared exactly instead.
MATCHER_P(Near, wanted, testing::PrintToString(wanted))
{
    return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 3; });
}

// The root is a reference into the host's stage, so the host has to be declared before it.
struct Render : testing::Test {
    headless::Host host{{200, 200}};
    Group& root = host.stage.root();
    // The member named host does not get in the way here: a name before :: is looked up among
    // namespaces and types, not variables.
    host::Camera camera;

    // Goes through a real PNG, so that a test covers decoding as well. The painted values are
    // narrowed to bytes and must lie within 0 to 255. Painting the same name again replaces the
    // file, which some tests do on purpose.
    FilePath picture(const std::string& name, int width, int height, const std::function<Pixel(int, int)>& paint)
    {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                std::ranges::copy(paint(x, y), bitmap.at(x, y));
        host.files.write(name, encodePng(bitmap));
        return document(name);
    }
    // With the default side and the default centring, a picture placed at (10, 10) covers 0 to 20
    // on both axes.
    FilePath plain(const std::string& name, Pixel color, int side = 20)
    {
        return picture(name, side, side, [color](int, int) { return color; });
    }
    // Each call draws the stage anew, so asking for two pixels makes two frames. Tests that count
    // reports or frames have to reckon with that.
    Pixel at(int x, int y)
    {
        const Bitmap shot = camera.shoot(host.stage);
        const std::uint8_t* pixel = shot.at(x, y);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

TEST_F(Render, BlendsTintsAndTones)
{
    root.add<Rect>(200, 200, rgb(0, 0, 100)).at(100, 100);
    const FilePath file = plain("orange.png", {200, 100, 0, 255});
    const auto add = [&](double x) -> Image& { return root.add<Image>(file).at(x, 20); };
    add(10);
    add(30).alpha = 0.5;
    add(50).additive = true;
    add(70).tint = {0.5, 1, 1};
    add(90).greyscale = true;
    add(110).brightness = 0.4;
    // A veil that is half clear: full brightness turns its black to white but leaves its alpha, so
    // the blue of 100 below becomes 128 + 50 = 178.
    root.add<Image>(plain("veil.png", {0, 0, 0, 128})).at(130, 20).brightness = 1;

    // Over the background (0, 0, 100), half of the orange gives (100, 50, 50) and adding it gives
    // (200, 100, 100). The grey is 0.299 * 200 + 0.587 * 100, about 118. Brightness 0.4 adds 102
    // to each channel, and red stops at 255.
    const Pixel wanted[] = {{200, 100, 0, 255},   {100, 50, 50, 255},   {200, 100, 100, 255}, {100, 100, 0, 255},
                            {118, 118, 118, 255}, {255, 202, 102, 255}, {128, 128, 178, 255}};
    for (int i = 0; i < std::ssize(wanted); ++i)
        EXPECT_THAT(at(10 + 20 * i, 20), Near(wanted[i])) << i;
}

TEST_F(Render, MaskLivesInTheNodesFrameAndExtendsWithoutEnd)
{
    Rect& bar = root.add<Rect>(160, 160, rgb(255, 0, 0)).at(100, 100);
    Mask& mask = bar.setMask(picture("half.png", 8, 8, [](int x, int) { return x < 4 ? paper : dark; }));
    // The mask's middle, where paper turns to dark, moves to 100 + 30 = 130 on the stage, hence
    // the probes at 127 and 133. The mask is 8 wide and the bar 160, so the probes near the
    // corners see its edge values carried on outwards.
    mask.x = 30;
    EXPECT_EQ(at(25, 25), red);
    EXPECT_EQ(at(127, 175), red);
    EXPECT_EQ(at(133, 100), dark);
    EXPECT_EQ(at(175, 25), dark);

    // The mask turns with its node: the border that stood at x = 130 now lies at y = 130, with the
    // shown side above it.
    bar.rotation = 90;
    EXPECT_EQ(at(175, 127), red);
    EXPECT_EQ(at(25, 133), dark);
    // A mask squeezed to no width hides the node altogether, rather than dividing by zero or
    // showing it whole.
    mask.xScale = 0;
    EXPECT_EQ(at(175, 127), dark);
}

TEST_F(Render, TrimmedFrameKeepsItsPlaceInTheDrawing)
{
    // The layout is stated at twice the picture's size.
    const FilePath file = picture("sheet.png", 20, 10, [](int x, int) { return x < 10 ? red : green; });
    // The second frame is a 20 by 20 piece of a 100 by 100 drawing, 70 from its left and 10 from
    // its top. Centred on (100, 100), the drawing starts at (50, 50), so the piece covers 120 to
    // 140 across and 60 to 80 down. The probes below lie just within and just outside that.
    const SheetLayout layout{{{0, 0, 20, 20}, {20, 0, 20, 20, SheetFrame::Trim{70, 10, 100, 100}}}, 40, 20};
    root.add<Image>(ImageSheet::load(host.stage, file, layout), 2).at(100, 100);
    EXPECT_EQ(at(123, 61), green);
    EXPECT_EQ(at(139, 79), green);
    for (const auto& [x, y] : {std::pair{119, 70}, {140, 70}, {130, 59}, {130, 80}, {100, 100}})
        EXPECT_EQ(at(x, y), dark) << x << ", " << y;
}

TEST_F(Render, MostlyClearPictureIsKeptSmallAndStaysInPlace)
{
    const auto ink = [](int x, int y) { return x >= 600 && x < 700 && y >= 200 && y < 300 ? green : clear; };
    // At a quarter of the size, the ink from 600 to 700 across and 200 to 300 down lands on 150 to
    // 175 and 50 to 75.
    Image& house = root.add<Image>(picture("house.png", 801, 801, ink)).anchored(0, 0).scaled(0.25);
    EXPECT_EQ(at(150, 50), green);
    EXPECT_EQ(at(174, 74), green);
    EXPECT_EQ(at(149, 60), dark);
    EXPECT_EQ(at(160, 75), dark);
    // At four bytes a pixel, the inked square alone takes 40,000 bytes at full size, and the whole
    // picture at a quarter size about 160,000. Staying under the limit takes both cutting off the
    // clear part and shrinking the rest.
    EXPECT_LT(camera.draw(host.stage).pictureBytes, 20'000u);

    // Shown at full size the picture is wanted finer than before. The ink must still start at 600
    // - 500 = 100 across and 200 - 100 = 100 down.
    house.scaled(1).at(-500, -100);
    EXPECT_EQ(at(100, 100), green);
    EXPECT_EQ(at(99, 100), dark);
}

TEST_F(Render, FineStripesShownSmallTurnGrey)
{
    const FilePath file = picture("stripes.png", 256, 256, [](int x, int) { return x % 4 < 2 ? paper : dark; });
    // One period of four pixels shrinks to 0.84 of a screen pixel, so each pixel should average
    // light and dark. Picking single texels would give bands of black and white instead.
    root.add<Image>(file).at(100, 100).scaled(0.21);
    for (int x = 90; x < 96; ++x)
        EXPECT_THAT(at(x, 100), Near(Pixel{128, 128, 128, 255}));
}

TEST_F(Render, TextHasItsGradientWithinItsBounds)
{
    root.add<Text>("I", 150, Font::systemBold).at(100, 100).gradient(rgb(255, 0, 0), rgb(0, 0, 255));
    EXPECT_GT(at(100, 50)[0], 230);
    // Halfway down, the gradient is an even mix of its two ends.
    EXPECT_THAT(at(100, 100), Near(Pixel{127, 0, 128, 255}));
    EXPECT_GT(at(100, 150)[2], 230);
    EXPECT_EQ(at(75, 100), dark);
    EXPECT_EQ(at(100, 160), dark);
}

TEST_F(Render, BatchesKeepTheOrderWhereQuadsOverlap)
{
    const FilePath large = plain("large.png", blue, 400), small = plain("small.png", red);
    for (int x = 10; x < 200; x += 20) {
        root.add<Image>(large).sized(400, 400).anchored(0, 0).at(x - 10, 190).alpha = 0.5;
        root.add<Image>(small).at(x, 10);
        root.add<Rect>(10, 10).at(x, 40);
        root.add<Text>(numberText(x), 12).at(x, 70);
    }
    // Forty nodes of four kinds, added in turn, go out in two calls: quads that do not overlap may
    // be drawn out of their order to join others of their kind.
    EXPECT_EQ(camera.draw(host.stage).drawCalls, 2u);

    // Here the order does matter: this picture covers the small red one at (10, 10), and the green
    // square comes on top of it.
    root.add<Image>(large).anchored(1, 1).at(20, 20);
    root.add<Rect>(4, 4, rgb(0, 255, 0)).at(4, 4);
    EXPECT_EQ(at(15, 15), blue);
    EXPECT_EQ(at(4, 4), green);
}

TEST_F(Render, PicturesComeAndGoWithoutMixingUpOrPilingUp)
{
    root.add<Image>(plain("kept.png", blue)).at(10, 10);
    const std::size_t before = camera.draw(host.stage).pictureBytes;
    for (int round = 0; round < 40; ++round) {
        const Pixel color{round * 6, 0, 0, 255};
        // The same file name comes back with another colour and size each round, from 20 up to 371
        // a side. A picture kept from the round before would show the wrong red.
        Image& image = root.add<Image>(plain("passing.png", color, 20 + round * 9)).anchored(0, 0).at(50, 50);
        EXPECT_EQ(at(50, 50), color);
        image.remove();
        host.frames(1);
    }
    EXPECT_EQ(at(0, 0), blue);
    // Exactly the bytes from before the rounds: the pictures that passed through have all been
    // given back.
    EXPECT_EQ(camera.draw(host.stage).pictureBytes, before);
}

TEST_F(Render, SheetIsLoadedBeforeItIsFirstDrawn)
{
    const auto sheet = ImageSheet::load(host.stage, plain("effects.png", green), SheetLayout::grid(10, 10, 2, 2));
    // Drawing an empty stage is enough to bring the sheet in. The count bounds the wait, so a load
    // that never ends fails the test instead of hanging it.
    for (int frames = 0; camera.draw(host.stage).pictureBytes == 0; ++frames) {
        ASSERT_LT(frames, 100'000);
        std::this_thread::yield();
    }
    // With the file gone, the frame can come only from what was loaded ahead.
    host.files.remove("effects.png");
    root.add<Image>(sheet, 3).at(10, 10);
    EXPECT_EQ(at(10, 10), green);
}

TEST_F(Render, PictureLoadedAheadLargerThanItShowsIsKeptAtTheSizeShown)
{
    // On a screen of this many pixels it is too small to be guessed to show shrunk.
    host::Camera sharp(4);
    const FilePath file = picture("logo.png", 800, 800, [](int x, int y) { return (x / 8 + y / 8) % 2 ? red : blue; });
    const auto ready = host.stage.pictures().readied(file);
    const auto loaded = [&] { return sharp.draw(host.stage).pictureBytes; };
    for (int frames = 0; loaded() == 0; ++frames) {
        ASSERT_LT(frames, 100'000);
        std::this_thread::yield();
    }
    const std::size_t whole = loaded();
    // Shows 80 units wide, which is 320 pixels on this camera, so the 800 pixels of the file are
    // far more than needed.
    root.add<Image>(file).anchored(0, 0).scaled(0.1);
    const Bitmap before = sharp.shoot(host.stage);
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Half the side takes a quarter of the bytes, which ends the loop. Each check draws a frame,
    // and the frames carry the change forward.
    while (loaded() * 3 > whole) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "still " << loaded() << " of " << whole;
        std::this_thread::yield();
    }
    // Swapping in the smaller picture must not alter a single pixel on the screen.
    EXPECT_EQ(sharp.shoot(host.stage).pixels, before.pixels);
}

TEST_F(Render, LaterAtlasPagesAreGivenBackOnceNothingOnThemIsDrawn)
{
    const auto add = [&](int i) -> Image& {
        const Pixel color{i * 10, 0, 0, 255};
        return root
            .add<Image>(picture("wide" + std::to_string(i) + ".png", 1000, 300, [color](int, int) { return color; }))
            .anchored(0, 0);
    };
    // Twelve of these fill the first page, so the others go on later ones.
    for (int i = 0; i < 12; ++i)
        add(i);
    camera.draw(host.stage);
    const std::size_t kept = host::Page::bytesInUse();
    std::vector<Image*> passing;
    for (int i = 12; i < 14; ++i)
        passing.push_back(&add(i));
    camera.draw(host.stage);
    ASSERT_GT(host::Page::bytesInUse(), kept);

    for (Image* image : passing)
        image->remove();
    // Pages are not given back at once, so enough frames pass with nothing drawn from the later
    // ones.
    for (int frame = 0; frame < 200; ++frame)
        camera.draw(host.stage);
    EXPECT_EQ(host::Page::bytesInUse(), kept);
    // The twelfth picture, of red 11 * 10, lies on top of those that stayed.
    EXPECT_EQ(at(0, 0), (Pixel{110, 0, 0, 255}));
}

TEST_F(Render, DamagedPictureIsReportedOnceAndDrawsNothing)
{
    const FilePath file = plain("torn.png", red);
    // Keeps the first 50 bytes, so the file starts as a PNG and breaks off.
    host.files.write(file.name, host.files.read(file, 50));
    root.add<Image>(file).at(10, 10);
    root.add<Rect>(20, 20).at(50, 10);

    // The capture can start after the nodes are added, since the report comes with the drawing.
    // Two shots follow, yet the message may appear once.
    testing::internal::CaptureStderr();
    EXPECT_EQ(at(10, 10), dark);
    EXPECT_EQ(at(50, 10), paper);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "torn.png: the picture is damaged\n");
}

/// A picture kept in place is drawn by the driver otherwise than one kept apart, so each is compared with its like.
struct PartialRedraw : Render, testing::WithParamInterface<host::Keeping> {};

TEST_P(PartialRedraw, GivesThePictureOfDrawingItAll)
{
    Bitmap dot(4, 4);
    std::ranges::fill(dot.pixels, 255);
    host.files.replaced["dot.png"] = encodePng(dot);
    host.files.replaced["jet.pex"] = R"(<particleEmitterConfig><texture name="dot.png"/><maxParticles value="30"/>
        <emitterType value="0"/><duration value="-1"/><particleLifeSpan value="0.6"/><speed value="120"/>
        <angleVariance value="180"/><startParticleSize value="6"/><finishParticleSize value="2"/>
        <rotationEnd value="90"/><startColor red="1" green="0.5" blue="0" alpha="1"/>
        <finishColor red="0" green="0" blue="1" alpha="0.2"/></particleEmitterConfig>)";
    // Both colours let what is below show through, so a region drawn over its old self would
    // betray itself: red 250 at alpha 200 gives about 196 over black, but about 238 when blended
    // twice.
    const FilePath stripes = picture("stripes.png", 64, 64, [](int x, int y) {
        return (x / 8 + y / 8) % 2 ? Pixel{250, 40, 10, 200} : Pixel{10, 200, 60, 90};
    });
    const FilePath ring = picture("ring.png", 32, 32, [](int x, int y) {
        const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
        return d < 100 || d > 225 ? clear : Pixel{255, 255, 255, 255};
    });
    const FilePath half = picture("half.png", 8, 8, [](int x, int) { return x < 4 ? paper : dark; });

    root.add<Image>(stripes).sized(200, 200).at(100, 100);
    Image& turning = root.add<Image>(stripes).at(60, 60);
    Image& fading = root.add<Image>(ring).at(140, 60);
    Rect& bar = root.add<Rect>(120, 20, rgb(0, 0, 255)).at(100, 120);
    Mask& mask = bar.setMask(half);
    Text& count = root.add<Text>("10", 24, Font::systemBold).at(40, 160);
    // The particles move in every frame, so even the step that does nothing has something to
    // redraw.
    root.add<Emitter>("jet").at(150, 150);
    Rect& lid = root.add<Rect>(30, 30, rgb(255, 255, 0)).at(100, 60);
    lid.alpha = 0.7;

    const std::function<void()> steps[] = {
        [&] { turning.rotation = 10; },
        [&] {
            // Runs for 400 ms while a step lasts three frames of 40 ms, so the turning goes on
            // beneath the next steps' changes.
            turning.tween(400ms).moveTo({80, 140}).rotateTo(45);
        },
        [&] { fading.alpha = 0.4; },
        [&] { mask.x = 25; },
        [&] { count.setText("9"); },
        [&] { lid.toBack(); },
        [&] { root.add<Image>(ring).at(30, 30).scaled(0.6); },
        [&] { fading.visible = false; },
        [&] { bar.remove(); },
        [&] { lid.toFront(); },
        [&] { count.setText("10"); },
        [] {},
    };
    host::Camera changing(1, GetParam()), whole(1, GetParam());
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step]();
        for (int frame = 0; frame < 3; ++frame) {
            host.wait(40ms);
            const Bitmap drawn = changing.shoot(host.stage);
            // Without this the second camera would also redraw just the changes, and both could be
            // wrong alike.
            whole.redrawAll();
            const Bitmap wanted = whole.shoot(host.stage);
            ASSERT_EQ(drawn.pixels, wanted.pixels) << "step " << step << ", frame " << frame;
        }
    }
}

/// Many quads in one call, and one of them that goes past the edge and comes back: what stays keeps its pixels.
TEST_P(PartialRedraw, KeepsWhatStaysBesideAQuadThatCrossesTheEdge)
{
    headless::Host tall{{720, 1280}};
    Bitmap ramp(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            std::ranges::copy(
                std::array<std::uint8_t, 4>{std::uint8_t(x * 6), std::uint8_t(y * 6), std::uint8_t(x * y), 200},
                ramp.at(x, y));
    tall.files.write("ramp.png", encodePng(ramp));
    // A fixed seed gives the same pile of pictures in each run and for both ways of keeping.
    Random random(7);
    for (int i = 0; i < 300; ++i)
        tall.stage.root()
            .add<Image>(document("ramp.png"))
            .at(360 + random.spread(320), 640 + random.spread(560))
            .scaled(0.8 + random.spread(0.5));
    Image& crossing = tall.stage.root().add<Image>(document("ramp.png")).at(100, 1240);
    host::Camera changing(1, GetParam()), whole(1, GetParam());
    // Down over the bottom edge and back, then a hair within and beyond the left and right edges.
    const Vec places[] = {{100, 1250},     {100, 1270},      {100, 1290},     {100, 1270},      {100, 1250},
                          {20.0004, 1250}, {100, 1250},      {19.9996, 1250}, {100, 1250},      {20, 1250},
                          {100, 1250},     {699.9996, 1250}, {100, 1250},     {700.0004, 1250}, {100, 1250}};
    for (const Vec place : places) {
        crossing.x = place.x;
        crossing.y = place.y;
        const Bitmap drawn = changing.shoot(tall.stage);
        whole.redrawAll();
        ASSERT_TRUE(drawn.pixels == whole.shoot(tall.stage).pixels) << "at " << place.x << ", " << place.y;
    }
}

/// A large picture is first read at half its size. When it is wanted finer it is read again, and the read may give
/// other pixels, here because a pack has brought the file anew: what showed it before shows the new read.
TEST_P(PartialRedraw, ShowsAPictureReadAgainWhereItStayed)
{
    const FilePath large = plain("large.png", red, 1024);
    root.add<Image>(large).at(50, 50).scaled(0.1);
    host::Camera changing(1, GetParam()), whole(1, GetParam());
    const auto shootBoth = [&] {
        const Bitmap drawn = changing.shoot(host.stage);
        whole.redrawAll();
        return std::pair{drawn, whole.shoot(host.stage)};
    };
    // Makes both cameras read the red file before it is replaced.
    shootBoth();
    plain("large.png", blue, 1024);
    // Only its corner shows, and draws little.
    root.add<Image>(large).at(700, 700);
    const auto [drawn, wanted] = shootBoth();
    const std::uint8_t* middle = wanted.at(50, 50);
    // Checks the full drawing first: were it still red, equal pixels would prove nothing about the
    // new read.
    EXPECT_EQ((Pixel{middle[0], middle[1], middle[2], middle[3]}), blue);
    EXPECT_TRUE(drawn.pixels == wanted.pixels);
}

INSTANTIATE_TEST_SUITE_P(Kept, PartialRedraw, testing::Values(host::Keeping::inPlace, host::Keeping::apart),
                         [](const auto& info) { return info.param == host::Keeping::inPlace ? "InPlace" : "Apart"; });

} // namespace
