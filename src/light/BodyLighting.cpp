// The lit bodies and their per-frame values.
#include "light/BodyLighting.h"
#include "clock/Frames.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "light/BodyRadii.h"
#include "light/BodyShader.h"
#include "light/CloudLayers.h"
#include "light/LimbGlow.h"
#include "light/RingLighting.h"
#include "light/SunShader.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "motion/LightTime.h"
#include "motion/OrbitAnimator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace irr;

namespace {

struct LitBody {
    scene::ISceneNode* node = nullptr;
    irr::core::stringc name;
    const scene::ISceneNode* carrier = nullptr;
    // The outermost placed ancestor (a planet's carrier): bodies that share it shadow each other.
    const scene::ISceneNode* system = nullptr;
    double radiusKm = 0.0;
    bool atmosphere = false;
    LimbGlow glow;
    std::vector<video::E_MATERIAL_TYPE> plainTypes;
    video::SColorf materialDiffuse, materialAmbient;
};

struct Lighting {
    std::vector<LitBody> bodies;
    BodyShaderCallback* callback = nullptr;
    s32 materialType = -1;
    ShadowState state = ShadowState::unavailable;
    scene::ILightSceneNode* sunLight = nullptr;
};

Lighting lighting;

const scene::ISceneNode* outermostPlaced(const scene::ISceneNode* carrier) {
    const scene::ISceneNode* system = carrier;
    for (const scene::ISceneNode* n = carrier; n; n = n->getParent())
        if (orbitAnimatorOf(n))
            system = n;
    return system;
}

bool isLitBody(const GameObject* object) {
    scene::ISceneNode* node = object ? object->node : nullptr;
    return node && node->getType() == scene::ESNT_ANIMATED_MESH && node->getMaterialCount() > 0 &&
           node->getMaterial(0).Lighting && orbitAnimatorOf(node->getParent());
}

LitBody litBodyOf(const GameObject& object) {
    LitBody body;
    body.node = object.node;
    body.name = object.name;
    body.carrier = object.node->getParent();
    body.system = outermostPlaced(body.carrier);
    body.radiusKm = trueRadiusKm(object.name.c_str());
    body.atmosphere = object.name == "Earth";
    body.glow = limbGlowOf(object.name.c_str());
    for (u32 m = 0; m < object.node->getMaterialCount(); ++m)
        body.plainTypes.push_back(object.node->getMaterial(m).MaterialType);
    const video::SMaterial& material = object.node->getMaterial(0);
    body.materialDiffuse = video::SColorf(material.DiffuseColor);
    body.materialAmbient = video::SColorf(material.AmbientColor);
    return body;
}

void collectBodies() {
    GameMap* map = appContext.map;
    for (s32 i = 0; map && i < map->getObjectCount(); ++i) {
        GameObject* object = map->getObject(i);
        if (isLitBody(object))
            lighting.bodies.push_back(litBodyOf(*object));
        else if (object && object->node && object->node->getType() == scene::ESNT_LIGHT &&
                 !lighting.sunLight)
            lighting.sunLight = static_cast<scene::ILightSceneNode*>(object->node);
    }
}

bool rendererHasShaders(video::IVideoDriver* driver) {
    return driver && driver->getDriverType() == video::EDT_OPENGL &&
           driver->queryFeature(video::EVDF_ARB_GLSL);
}

// The point light's fall-off at a distance, as the fixed lighting applies it.
f32 fallOff(const video::SLight& light, f32 distance) {
    const core::vector3df& a = light.Attenuation;
    const f32 divisor = a.X + a.Y * distance + a.Z * distance * distance;
    return divisor > 1e-6f ? 1.0f / divisor : 1e6f;
}

video::SColorf times(const video::SColorf& a, const video::SColorf& b, f32 k) {
    return video::SColorf(a.r * b.r * k, a.g * b.g * k, a.b * b.b * k, 1.0f);
}

// Each body where it is drawn: at the moment its light left it for the camera.
struct Centres {
    std::vector<double> moments;
    std::vector<Vec3d> km;
};

Centres trueCentres(double jdTt) {
    Centres centres;
    centres.moments.reserve(lighting.bodies.size());
    centres.km.reserve(lighting.bodies.size());
    for (const LitBody& body : lighting.bodies) {
        centres.moments.push_back(lightTimeMoment(body.node, jdTt));
        centres.km.push_back(trueHeliocentricKm(body.node, centres.moments.back()));
    }
    return centres;
}

// A caster's shadow falling on the receiver at its moment was cast by the caster as it stood the
// light time between them earlier: the Moon's 1.3 seconds move the umbra on the Earth by tens of
// kilometres. Only casters whose shadow may reach are placed again.
Ball casterAsSeenFrom(size_t j, const Ball& sun, const Ball& receiver, double receiverMoment,
                      const Centres& centres) {
    const LitBody& other = lighting.bodies[j];
    const Ball now{centres.km[j], other.radiusKm};
    if (!lightTimeOn() || !shadowMayReach(sun, now, receiver))
        return now;
    const double lightDays = lightDaysOver((now.centre - receiver.centre).getLength());
    return {trueHeliocentricKm(other.node, receiverMoment - lightDays), other.radiusKm};
}

ReceiverShading shadingOf(size_t i, const Centres& centres) {
    const LitBody& body = lighting.bodies[i];
    const Ball sun{Vec3d(0, 0, 0), trueRadiusKm("Sun")};
    const Ball receiver{centres.km[i], body.radiusKm > 0.0 ? body.radiusKm : 1.0};
    std::vector<Caster> casters;
    for (size_t j = 0; j < lighting.bodies.size() && body.radiusKm > 0.0; ++j) {
        const LitBody& other = lighting.bodies[j];
        if (j != i && other.system == body.system && other.radiusKm > 0.0)
            casters.push_back({casterAsSeenFrom(j, sun, receiver, centres.moments[i], centres),
                               other.atmosphere});
    }
    return receiverShading(sun, receiver, casters);
}

ReceiverUniforms uniformsOf(size_t i, const Centres& centres) {
    const LitBody& body = lighting.bodies[i];
    const ReceiverShading shading = shadingOf(i, centres);
    video::SColorf diffuse(0, 0, 0), ambient(0, 0, 0);
    if (lighting.sunLight) {
        const video::SLight& light = lighting.sunLight->getLightData();
        const f32 k = fallOff(light, lighting.sunLight->getAbsolutePosition().getDistanceFrom(
                                         body.node->getAbsolutePosition()));
        diffuse = times(light.DiffuseColor, body.materialDiffuse, k);
        ambient = times(light.AmbientColor, body.materialAmbient, k);
    }
    ReceiverUniforms u = packUniforms(shading, diffuse, ambient);
    updateRingsOf(body.node, shading.sunDirection, u.ringPlane, u.ringSpan);
    const float glow[4] = {body.glow.r, body.glow.g, body.glow.b, body.glow.strength};
    std::copy(glow, glow + 4, u.glow);
    return u;
}

void applyMaterials(bool shader) {
    for (size_t i = 0; i < lighting.bodies.size(); ++i) {
        LitBody& body = lighting.bodies[i];
        for (u32 m = 0; m < body.node->getMaterialCount() && m < body.plainTypes.size(); ++m) {
            video::SMaterial& material = body.node->getMaterial(m);
            material.MaterialType = shader
                                        ? static_cast<video::E_MATERIAL_TYPE>(lighting.materialType)
                                        : body.plainTypes[m];
            material.MaterialTypeParam2 = shader ? static_cast<f32>(i) : 0.0f;
        }
    }
}

std::vector<scene::ISceneNode*> globes() {
    std::vector<scene::ISceneNode*> nodes;
    for (const LitBody& body : lighting.bodies)
        nodes.push_back(body.node);
    return nodes;
}

// For the test of a shader the driver refuses: ORBIVANE_TEST_BROKEN_SHADER=compile gives the
// bodies' pixel shader a text that does not compile, =link one that compiles but does not link
// with the vertex shader (it reads what that never writes).
const char* bodyPixelSource() {
    static const char* const broken[] = {
        "#version 120\nvoid main() { gl_FragColor = undeclared; }\n",
        "#version 120\nvarying vec3 neverWritten;\nvoid main() { gl_FragColor = "
        "vec4(neverWritten, 1.0); }\n"};
    const char* test = std::getenv("ORBIVANE_TEST_BROKEN_SHADER");
    if (test && std::strcmp(test, "compile") == 0)
        return broken[0];
    if (test && std::strcmp(test, "link") == 0)
        return broken[1];
    if (test)
        logMessage("ERROR: ORBIVANE_TEST_BROKEN_SHADER=%s is neither compile nor link; the "
                   "shaders are made as usual.",
                   test);
    return bodyPixelShader();
}

} // namespace

void setUpBodyLighting(bool wanted) {
    resetBodyLighting();
    collectBodies();
    collectCloudLayers(globes());
    video::IVideoDriver* driver = appContext.driver;
    if (!rendererHasShaders(driver)) {
        logMessage("Shadows are off: this renderer has no GLSL shaders; the bodies keep the plain "
                   "lighting.");
        return;
    }
    const u32 started = appContext.timer ? appContext.timer->getRealTime() : 0;
    lighting.callback = new BodyShaderCallback();
    lighting.materialType =
        compileBodyShader(driver, lighting.callback, bodyVertexShader(), bodyPixelSource());
    if (lighting.materialType < 0) {
        setCloudShader(false); // drawn plain, as with shadows off
        return;
    }
    lighting.callback->receivers.resize(lighting.bodies.size());
    // Rings, clouds or the Sun whose shader fails keep their plain look; the globes still get
    // their shadows.
    if (collectRings() > 0)
        setUpRingShader(driver);
    setUpCloudShader(driver, lighting.callback, bodyVertexShader(), bodyPixelShader());
    setUpSunShader(driver, sunVertexShader(), sunPixelShader());
    logDetail("Bodies lit by the shaders (%d bodies; shaders made in %u ms).", litBodyCount(),
              appContext.timer ? appContext.timer->getRealTime() - started : 0);
    lighting.state = ShadowState::off;
    setBodyShadows(wanted);
}

void setBodyShadows(bool on) {
    if (lighting.state == ShadowState::unavailable)
        return;
    lighting.state = on ? ShadowState::on : ShadowState::off;
    applyMaterials(on);
    setRingShader(on);
    setCloudShader(on);
    setSunShader(on);
}

ShadowState bodyShadowState() {
    return lighting.state;
}

void updateBodyLighting(double jdTt) {
    if (lighting.state != ShadowState::on)
        return;
    const Centres centres = trueCentres(jdTt);
    for (size_t i = 0; i < lighting.bodies.size(); ++i)
        lighting.callback->receivers[i] = uniformsOf(i, centres);
}

void resetBodyLighting() {
    resetRings();
    resetCloudLayers();
    resetSunShader();
    if (lighting.callback)
        lighting.callback->drop();
    lighting = Lighting();
}

int litBodyCount() {
    return static_cast<int>(lighting.bodies.size());
}

ReceiverShading litBodyShading(const char* name, double jdTt) {
    for (size_t i = 0; i < lighting.bodies.size(); ++i)
        if (lighting.bodies[i].name == name)
            return shadingOf(i, trueCentres(jdTt));
    return ReceiverShading();
}
