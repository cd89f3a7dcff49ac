// The rings' shader: the planet's shadow on the rings, and the unlit face seen dimmer than the lit
// one (only what passes through the thin parts reaches it). Like the bodies' shader, each ring's
// materials carry its index into the callback's values as MaterialTypeParam2.
#pragma once

#include <irrlicht.h>

#include <vector>

// One ring system's values as the shader takes them (vec4 each).
struct RingUniforms {
    float sun[4] = {0, 1, 0, 0}; // direction toward the Sun (scene axes)
    float eye[4] = {};           // the camera relative to the planet's centre (scene units)
    // The drawn globe's radius (scene units), for the square-root rule the ring mesh follows.
    float globe[4] = {1, 0, 0, 0};
};

class RingShaderCallback : public irr::video::IShaderConstantSetCallBack {
  public:
    std::vector<RingUniforms> rings;

    void OnSetMaterial(const irr::video::SMaterial& material) override;
    void OnSetConstants(irr::video::IMaterialRendererServices* services,
                        irr::s32 userData) override;

  private:
    size_t current = 0;
};

const char* ringVertexShader();
const char* ringPixelShader();

// The ring material (blended by the texture's alpha), or -1 after an "ERROR: " line.
irr::s32 compileRingShader(irr::video::IVideoDriver* driver,
                           irr::video::IShaderConstantSetCallBack* callback);
