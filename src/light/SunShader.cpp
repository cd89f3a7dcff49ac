// The Sun's limb darkening. The law is the quadratic fit at 550 nm in Allen's Astrophysical
// Quantities (A. N. Cox, ed., 4th ed., Springer 2000, the Sun's centre-to-limb variation):
// I(mu) / I(1) = 0.3 + 0.93 mu - 0.23 mu^2, the limb at three tenths of the centre, close to the
// linear law with u = 0.6 at mid-disc.
#include "light/SunShader.h"

#include "base/Log.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"

#include <vector>

using namespace irr;

namespace {

const char* const vertexText = R"(#version 120
varying vec3 normalE;
varying vec3 pointE;
void main() {
    gl_Position = ftransform();
    gl_TexCoord[0] = gl_MultiTexCoord0;
    normalE = gl_NormalMatrix * gl_Normal;
    pointE = (gl_ModelViewMatrix * gl_Vertex).xyz;
}
)";

const char* const pixelText = R"(#version 120
uniform sampler2D surface;
varying vec3 normalE;
varying vec3 pointE;
void main() {
    float mu = clamp(dot(normalize(normalE), normalize(-pointE)), 0.0, 1.0);
    float limb = 0.3 + 0.93 * mu - 0.23 * mu * mu;
    vec4 texel = texture2D(surface, gl_TexCoord[0].st);
    gl_FragColor = vec4(texel.rgb * limb, texel.a);
}
)";

class SunCallback : public video::IShaderConstantSetCallBack {
  public:
    void OnSetConstants(video::IMaterialRendererServices* services, s32) override {
        const s32 textureUnit = 0;
        services->setPixelShaderConstant("surface", &textureUnit, 1);
    }
};

struct SunState {
    scene::ISceneNode* node = nullptr;
    std::vector<video::E_MATERIAL_TYPE> plainTypes;
    s32 materialType = -1;
};

SunState state;

} // namespace

const char* sunVertexShader() {
    return vertexText;
}

const char* sunPixelShader() {
    return pixelText;
}

bool setUpSunShader(video::IVideoDriver* driver, const char* vertexSource,
                    const char* pixelSource) {
    resetSunShader();
    GameObject* sun = findObjectOnce("Sun_Volume");
    if (!sun || !sun->node || sun->node->getMaterialCount() == 0)
        return false;
    video::IGPUProgrammingServices* gpu = driver ? driver->getGPUProgrammingServices() : nullptr;
    SunCallback* callback = new SunCallback();
    if (gpu)
        state.materialType = gpu->addHighLevelShaderMaterial(
            vertexSource, "main", video::EVST_VS_1_1, pixelSource, "main", video::EPST_PS_1_1,
            callback, video::EMT_SOLID, 0, video::EGSL_DEFAULT);
    callback->drop();
    if (state.materialType < 0) {
        logMessage("ERROR: The Sun's limb-darkening shader could not be made (the renderer's "
                   "message is above); the Sun's disc stays evenly bright.");
        return false;
    }
    state.node = sun->node;
    for (u32 m = 0; m < sun->node->getMaterialCount(); ++m)
        state.plainTypes.push_back(sun->node->getMaterial(m).MaterialType);
    return true;
}

void setSunShader(bool on) {
    if (!state.node)
        return;
    for (u32 m = 0; m < state.node->getMaterialCount() && m < state.plainTypes.size(); ++m)
        state.node->getMaterial(m).MaterialType =
            on ? static_cast<video::E_MATERIAL_TYPE>(state.materialType) : state.plainTypes[m];
}

void resetSunShader() {
    state = SunState();
}
