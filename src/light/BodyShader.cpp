// The shader's text and the values it is given. It repeats per pixel what the fixed lighting did
// per vertex (a point light with its fall-off, the sum clamped to full), with the Sun's true
// direction, and dims the direct light by the share of the Sun's disc each caster hides.
#include "light/BodyShader.h"

#include "base/Log.h"

using namespace irr;

namespace {

const char* const vertexText = R"(#version 120
uniform mat4 world;
varying vec3 normalW;
varying vec3 pointW;
varying vec3 normalE;
varying vec3 pointE;
void main() {
    gl_Position = ftransform();
    gl_TexCoord[0] = gl_MultiTexCoord0;
    normalW = (world * vec4(gl_Normal, 0.0)).xyz;
    // The direction from the centre: where on the true globe this point lies.
    pointW = (world * vec4(gl_Vertex.xyz, 0.0)).xyz;
    // Seen from the camera, for the limb's glow.
    normalE = gl_NormalMatrix * gl_Normal;
    pointE = (gl_ModelViewMatrix * gl_Vertex).xyz;
}
)";

// Angles are divided by the Sun's angular radius before the disc overlap, so that the tiny Sun
// seen from Pluto keeps its precision in single floats.
const char* const pixelText = R"(#version 120
uniform sampler2D surface;
uniform vec4 sun;
uniform vec4 diffuse;
uniform vec4 ambient;
uniform vec4 caster0;
uniform vec4 caster1;
uniform vec4 caster2;
uniform vec4 caster3;
uniform vec4 reddened;
uniform sampler2D rings;
uniform vec4 ringPlane;
uniform vec4 ringSpan;
uniform vec4 glow;
varying vec3 normalW;
varying vec3 pointW;
varying vec3 normalE;
varying vec3 pointE;

const float pi = 3.14159265;
const vec3 umbraGlow = vec3(0.42, 0.13, 0.05);

float uncovered(float b, float d) {
    if (d >= 1.0 + b) return 1.0;
    if (d <= abs(1.0 - b)) return b >= 1.0 ? 0.0 : 1.0 - b * b;
    float ca = clamp((d * d + 1.0 - b * b) / (2.0 * d), -1.0, 1.0);
    float cb = clamp((d * d + b * b - 1.0) / (2.0 * d * b), -1.0, 1.0);
    float k = (-d + 1.0 + b) * (d + 1.0 - b) * (d - 1.0 + b) * (d + 1.0 + b);
    float lens = acos(ca) + b * b * acos(cb) - 0.5 * sqrt(max(k, 0.0));
    return clamp(1.0 - lens / pi, 0.0, 1.0);
}

vec3 sunlight(vec4 caster, float red, vec3 p) {
    if (caster.w <= 0.0) return vec3(1.0);
    vec3 toCaster = caster.xyz - p;
    float dist = length(toCaster);
    float b = asin(min(caster.w / dist, 1.0));
    float d = atan(length(cross(toCaster, sun.xyz)), dot(toCaster, sun.xyz));
    float f = uncovered(b / sun.w, d / sun.w);
    if (red <= 0.0) return vec3(f);
    // The Earth's shadow on the Moon as it is seen: the penumbra hardly dims the Moon except
    // close to the umbra, and the air's red light fills the umbra alone, so that the red part of
    // a partially eclipsed Moon ends at a clear curved edge where the umbral magnitude puts it.
    float seen = 1.0 - pow(1.0 - f, 4.0);
    return vec3(seen) + (1.0 - smoothstep(0.0, 0.002, f)) * umbraGlow;
}

// The share of sunlight the rings let through on the way to p: the ring texture's opacity where
// the ray toward the Sun crosses the ring plane.
float ringShadow(vec3 p) {
    if (ringPlane.w <= 0.0) return 1.0;
    float toward = dot(sun.xyz, ringPlane.xyz);
    if (abs(toward) < 1e-5) return 1.0;
    float t = -dot(p, ringPlane.xyz) / toward;
    if (t <= 0.0) return 1.0;
    float r = length(p + t * sun.xyz);
    if (r <= ringSpan.x || r >= ringSpan.y) return 1.0;
    return 1.0 - texture2D(rings, vec2((r - ringSpan.x) / (ringSpan.y - ringSpan.x), 0.5)).a;
}

// The air's glow: thin, toward the limb as seen from the camera, where the Sun lights the air (a
// little past the terminator, as the air above it is still in sunlight), under the same shadows.
float limbGlow(float facing) {
    if (glow.w <= 0.0) return 0.0;
    float mu = max(dot(normalize(normalE), normalize(-pointE)), 0.0);
    float rim = (1.0 - mu) * (1.0 - mu);
    return glow.w * rim * smoothstep(-0.15, 0.35, facing);
}

void main() {
    vec3 n = normalize(normalW);
    vec3 p = normalize(pointW);
    float facing = dot(n, sun.xyz);
    vec3 direct = vec3(0.0);
    vec3 shade = vec3(1.0);
    // The night side needs no shadows: its pixels skip the casters.
    if (facing > 0.0) {
        shade = sunlight(caster0, reddened.x, p) * sunlight(caster1, reddened.y, p) *
                sunlight(caster2, reddened.z, p) * sunlight(caster3, reddened.w, p) *
                ringShadow(p);
        direct = min(diffuse.rgb * facing, vec3(1.0)) * shade;
    }
    vec4 texel = texture2D(surface, gl_TexCoord[0].st);
    vec3 colour = texel.rgb * min(ambient.rgb + direct, vec3(1.0));
    float g = limbGlow(facing);
    colour = colour * (1.0 - 0.5 * g) + glow.rgb * g * min(diffuse.rgb, vec3(1.0)) * shade;
    gl_FragColor = vec4(min(colour, vec3(1.0)), texel.a);
}
)";

const char* const casterNames[maxShadowCasters] = {"caster0", "caster1", "caster2", "caster3"};

void setVec4(float* out, double x, double y, double z, double w) {
    out[0] = static_cast<float>(x);
    out[1] = static_cast<float>(y);
    out[2] = static_cast<float>(z);
    out[3] = static_cast<float>(w);
}

} // namespace

ReceiverUniforms packUniforms(const ReceiverShading& shading, const video::SColorf& diffuse,
                              const video::SColorf& ambient) {
    ReceiverUniforms u;
    const Vec3d& s = shading.sunDirection;
    setVec4(u.sun, s.X, s.Y, s.Z, shading.sunAngularRadius);
    setVec4(u.diffuse, diffuse.r, diffuse.g, diffuse.b, 1.0);
    setVec4(u.ambient, ambient.r, ambient.g, ambient.b, 1.0);
    for (int k = 0; k < shading.casterCount && k < maxShadowCasters; ++k) {
        const Vec3d& c = shading.casterCentre[k];
        setVec4(u.casters[k], c.X, c.Y, c.Z, shading.casterRadius[k]);
        u.reddened[k] = shading.reddened[k] ? 1.0f : 0.0f;
    }
    return u;
}

void BodyShaderCallback::OnSetMaterial(const video::SMaterial& material) {
    const f32 index = material.MaterialTypeParam2;
    current = index >= 0.0f ? static_cast<size_t>(index) : receivers.size();
}

void BodyShaderCallback::OnSetConstants(video::IMaterialRendererServices* services, s32) {
    static const ReceiverUniforms unlit;
    const ReceiverUniforms& u = current < receivers.size() ? receivers[current] : unlit;
    const core::matrix4& world = services->getVideoDriver()->getTransform(video::ETS_WORLD);
    services->setVertexShaderConstant("world", world.pointer(), 16);
    const s32 textureUnit = 0;
    services->setPixelShaderConstant("surface", &textureUnit, 1);
    services->setPixelShaderConstant("sun", u.sun, 4);
    services->setPixelShaderConstant("diffuse", u.diffuse, 4);
    services->setPixelShaderConstant("ambient", u.ambient, 4);
    for (int k = 0; k < maxShadowCasters; ++k)
        services->setPixelShaderConstant(casterNames[k], u.casters[k], 4);
    services->setPixelShaderConstant("reddened", u.reddened, 4);
    const s32 ringUnit = 1;
    services->setPixelShaderConstant("rings", &ringUnit, 1);
    services->setPixelShaderConstant("ringPlane", u.ringPlane, 4);
    services->setPixelShaderConstant("ringSpan", u.ringSpan, 4);
    services->setPixelShaderConstant("glow", u.glow, 4);
}

const char* bodyVertexShader() {
    return vertexText;
}

const char* bodyPixelShader() {
    return pixelText;
}

s32 compileBodyShader(video::IVideoDriver* driver, video::IShaderConstantSetCallBack* callback,
                      const char* vertexSource, const char* pixelSource,
                      video::E_MATERIAL_TYPE base) {
    video::IGPUProgrammingServices* gpu = driver ? driver->getGPUProgrammingServices() : nullptr;
    s32 type = -1;
    if (gpu)
        type = gpu->addHighLevelShaderMaterial(vertexSource, "main", video::EVST_VS_1_1,
                                               pixelSource, "main", video::EPST_PS_1_1, callback,
                                               base, 0, video::EGSL_DEFAULT);
    if (type < 0 && base == video::EMT_SOLID)
        logMessage("ERROR: The bodies' light-and-shadow shader could not be made (the renderer's "
                   "message is above); the bodies keep the plain lighting and cast no shadows.");
    else if (type < 0)
        logMessage("ERROR: The cloud layers' shader could not be made (the renderer's message is "
                   "above); the clouds are not drawn.");
    return type;
}
