// The bodies' lighting on the real content and the NULL driver: the fallback when the renderer
// has no shaders, and the shadow pairs the scene's own bodies and theories give at eclipses.
#include "content/ContentFixture.h"

#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "light/BodyLighting.h"
#include "light/BodyShader.h"
#include "map/GameObject.h"

#include <cstdio>

using namespace irr;

namespace {

// Moments (TT) of the issue: 2024-04-08 18:17 and 2025-03-14 06:59 UT.
constexpr double deltaTDays = 69.0 / 86400.0;
constexpr double solarEclipse = 2460409.261806 + deltaTDays;
constexpr double lunarEclipse = 2460748.790972 + deltaTDays;
// By the scene's own Galilean theory: Io between the Sun and Jupiter within 0.25 degrees on
// 2026-12-18 23:45 UT, and behind Jupiter in its shadow on 2026-12-19 21:00 UT.
constexpr double ioShadowTransit = 2461393.489583 + deltaTDays;
constexpr double ioEclipsed = 2461394.375 + deltaTDays;

} // namespace

TEST_F(ContentTest, WithoutShadersTheBodiesKeepThePlainLightingAndSayItOnce) {
    std::string log = TestEngine::captureLog([] { setUpBodyLighting(true); });
    EXPECT_EQ(ShadowState::unavailable, bodyShadowState());
    const std::string line = "Shadows are off: this renderer has no GLSL shaders";
    ASSERT_NE(std::string::npos, log.find(line)) << log;
    EXPECT_EQ(log.find(line), log.rfind(line)) << "said more than once";
    // Every lit globe is found, none is changed, and the switch and the frame update do nothing.
    EXPECT_GE(litBodyCount(), 30);
    log = TestEngine::captureLog([] {
        setBodyShadows(true);
        for (int frame = 0; frame < 3; ++frame)
            updateBodyLighting(solarEclipse + frame);
    });
    EXPECT_EQ("", log);
    EXPECT_EQ(ShadowState::unavailable, bodyShadowState());
    for (const char* name : {"Earth", "Moon", "Jupiter", "Io"})
        EXPECT_EQ(video::EMT_SOLID, node(name)->getMaterial(0).MaterialType) << name;
    // The cloud layer is hung on the Earth but not drawn: a renderer without shaders might not
    // blend it, and an opaque layer would hide the surface.
    ASSERT_NE(nullptr, node("Earth_Clouds"));
    EXPECT_EQ(node("Earth"), node("Earth_Clouds")->getParent());
    EXPECT_FALSE(node("Earth_Clouds")->isVisible());
    // Making the shader on such a driver fails with an error line, no crash.
    log = TestEngine::captureLog([] {
        EXPECT_EQ(-1, compileBodyShader(appContext.driver, nullptr, bodyVertexShader(),
                                        bodyPixelShader()));
    });
    EXPECT_NE(std::string::npos, log.find("ERROR: The bodies' light-and-shadow shader")) << log;
    resetBodyLighting();
    EXPECT_EQ(0, litBodyCount());
}

TEST_F(ContentTest, EclipsesFindTheirCastersFromTheScenesOwnBodies) {
    TestEngine::captureLog([] { setUpBodyLighting(true); });
    struct Case {
        const char* what;
        const char* receiver;
        double jdTt;
        int casters; // at least (exactly for none)
        bool reddened;
    } cases[] = {
        {"the Moon's shadow on the Earth", "Earth", solarEclipse, 1, false},
        {"none three hours later", "Earth", solarEclipse + 0.125, 0, false},
        {"the Earth's red umbra on the Moon", "Moon", lunarEclipse, 1, true},
        {"none a week later", "Moon", lunarEclipse + 7.0, 0, false},
        {"nothing falls on a body far from others", "Mercury", solarEclipse, 0, false},
        {"Io's shadow on Jupiter", "Jupiter", ioShadowTransit, 1, false},
        {"Jupiter's shadow on Io", "Io", ioEclipsed, 1, false},
        {"none on Io half an orbit before", "Io", ioShadowTransit, 0, false},
    };
    for (const Case& c : cases) {
        const ReceiverShading shading = litBodyShading(c.receiver, c.jdTt);
        if (c.casters == 0) {
            EXPECT_EQ(0, shading.casterCount) << c.what;
        } else {
            EXPECT_LE(c.casters, shading.casterCount) << c.what;
        }
        if (shading.casterCount > 0) {
            EXPECT_EQ(c.reddened, shading.reddened[0]) << c.what;
        }
        EXPECT_NEAR(1.0, shading.sunDirection.getLength(), 1e-9) << c.what;
    }
    resetBodyLighting();
}
