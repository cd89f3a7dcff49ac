// The rings' shader text and values. The ring mesh is drawn at scene radius R sqrt(r / r_planet)
// for a true distance r (the rule the moons follow), so a point at drawn distance s from the
// centre lies truly at (s / R)^2 planet radii.
#include "light/RingShader.h"

#include "base/Log.h"

using namespace irr;

namespace {

const char* const vertexText = R"(#version 120
uniform mat4 world;
varying vec3 pointW;
varying vec3 normalW;
void main() {
    gl_Position = ftransform();
    gl_TexCoord[0] = gl_MultiTexCoord0;
    pointW = (world * vec4(gl_Vertex.xyz, 0.0)).xyz;
    normalW = (world * vec4(0.0, 1.0, 0.0, 0.0)).xyz;
}
)";

const char* const pixelText = R"(#version 120
uniform sampler2D surface;
uniform vec4 sun;
uniform vec4 eye;
uniform vec4 globe;
varying vec3 pointW;
varying vec3 normalW;
void main() {
    vec4 texel = texture2D(surface, gl_TexCoord[0].st);
    float s = length(pointW) / globe.x;
    vec3 q = normalize(pointW) * s * s;
    // The planet's shadow: the way to the Sun passes within one planet radius of the centre.
    float b = dot(q, sun.xyz);
    float miss = sqrt(max(dot(q, q) - b * b, 0.0));
    float lit = b > 0.0 ? 1.0 : smoothstep(0.99, 1.01, miss);
    // Seen from the side away from the Sun, only light that passes through the thin parts.
    vec3 n = normalize(normalW);
    float sunSide = dot(n, sun.xyz);
    float eyeSide = dot(n, eye.xyz - pointW);
    float face = sunSide * eyeSide >= 0.0 ? 1.0 : 0.08 + 0.5 * (1.0 - texel.a);
    gl_FragColor = vec4(texel.rgb * face * max(lit, 0.03), texel.a);
}
)";

} // namespace

void RingShaderCallback::OnSetMaterial(const video::SMaterial& material) {
    const f32 index = material.MaterialTypeParam2;
    current = index >= 0.0f ? static_cast<size_t>(index) : rings.size();
}

void RingShaderCallback::OnSetConstants(video::IMaterialRendererServices* services, s32) {
    static const RingUniforms plain;
    const RingUniforms& u = current < rings.size() ? rings[current] : plain;
    const core::matrix4& world = services->getVideoDriver()->getTransform(video::ETS_WORLD);
    services->setVertexShaderConstant("world", world.pointer(), 16);
    const s32 textureUnit = 0;
    services->setPixelShaderConstant("surface", &textureUnit, 1);
    services->setPixelShaderConstant("sun", u.sun, 4);
    services->setPixelShaderConstant("eye", u.eye, 4);
    services->setPixelShaderConstant("globe", u.globe, 4);
}

const char* ringVertexShader() {
    return vertexText;
}

const char* ringPixelShader() {
    return pixelText;
}

s32 compileRingShader(video::IVideoDriver* driver, video::IShaderConstantSetCallBack* callback) {
    video::IGPUProgrammingServices* gpu = driver ? driver->getGPUProgrammingServices() : nullptr;
    s32 type = -1;
    if (gpu)
        type = gpu->addHighLevelShaderMaterial(
            vertexText, "main", video::EVST_VS_1_1, pixelText, "main", video::EPST_PS_1_1, callback,
            video::EMT_TRANSPARENT_ALPHA_CHANNEL, 0, video::EGSL_DEFAULT);
    if (type < 0)
        logMessage("ERROR: The rings' shader could not be made (the renderer's message is "
                   "above); the rings keep their plain look.");
    return type;
}
