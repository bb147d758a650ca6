#include "headless/host.h"
#include "stage/codecs.h"
#include "stage/draw_list.h"

#include <gmock/gmock.h>

namespace {

using namespace stage;

struct Particles : testing::Test {
    headless::Host host;

    void SetUp() override
    {
        host.files.replaced = {
            {"dot.png", encodePng(Bitmap(4, 4))},
            {"jet.pex", R"(<particleEmitterConfig><texture name="dot.png"/><maxParticles value="10"/>
                <emitterType value="2"/><duration value="2"/><particleLifeSpan value="1"/><speed value="100"/>
                <angle value="90"/><gravity x="50" y="0"/><startParticleSize value="8"/><finishParticleSize value="8"/>
                <startColor red="1" green="0" blue="0" alpha="1"/><finishColor red="1" green="0" blue="0" alpha="1"/>
                <blendFuncDestination value="1"/></particleEmitterConfig>)"},
            {"jet.json", R"({"textureFileName": "dot.png", "maxParticles": 10, "emitterType": 2, "duration": 2,
                "particleLifespan": 1, "speed": 100, "angle": 90, "gravityx": 50, "startParticleSize": 8,
                "finishParticleSize": 8, "startColorGreen": 0, "startColorBlue": 0, "finishColorGreen": 0,
                "finishColorBlue": 0, "blendFuncDestination": 1})"}};
    }
    std::vector<Quad> drawnAfter(Millis time)
    {
        host.wait(time);
        DrawList list;
        host.stage.draw(list);
        return list.quads;
    }
};

TEST_F(Particles, BothFormsOfFileMoveBySpeedAngleAndGravityAndRunOut)
{
    for (const char* file : {"jet.pex", "jet.json"}) {
        SCOPED_TRACE(file);
        host.stage.root().add<Emitter>(host.stage.particles(file)).at(100, 100);
        const std::vector<Quad> quads = drawnAfter(950ms);
        ASSERT_EQ(quads.size(), 10u);
        const Vec oldest = (quads[0].corners[0] + quads[0].corners[2]) / 2;
        EXPECT_NEAR(oldest.x, 100 + 50 * 0.95 * 0.95 / 2, 1.5);
        EXPECT_NEAR(oldest.y, 195, 0.01);
        EXPECT_EQ(quads[0].colors[0], (VertexColor{255, 0, 0, 0}));
        EXPECT_TRUE(drawnAfter(2100ms).empty());
    }
}

TEST_F(Particles, DrawingThemLeavesTheGamesRandomNumbersAlone)
{
    host.stage.root().add<Emitter>("jet").at(100, 100);
    EXPECT_FALSE(drawnAfter(500ms).empty());
    EXPECT_EQ(host.stage.random().unit(), headless::Host().stage.random().unit());
}

TEST_F(Particles, DamagedFilesAreRefused)
{
    for (const char* text : {"", "<a><maxParticles", "[1]", R"(<a><maxParticles value="1e9"/></a>)"})
        for (const char* name : {"bad.pex", "bad.json"}) {
            host.files.replaced[name] = text;
            EXPECT_THROW(host.stage.particles(name), FileError) << text;
        }
}

} // namespace
