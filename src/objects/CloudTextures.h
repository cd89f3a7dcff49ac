// The textures of a point cloud's billboards or volumes: a checked name pattern and a texture
// count, turned into a texture per random draw.
#pragma once

#include <irrlicht.h>

class CloudTextures {
  public:
    // part is "billboards" or "volumes"; errors are logged at once, and only when the part is
    // in use, naming the cloud: a refused pattern, and a texture count of 0.
    CloudTextures(const irr::core::stringc& cloudName, const char* part,
                  const irr::core::stringc& pattern, irr::s32 textureCount, bool inUse);

    // Makes the texture number draw and returns that texture, or null when the pattern is
    // refused or the file cannot be loaded. The draw is made in every case.
    irr::video::ITexture* drawTexture();

  private:
    irr::core::stringc cloudName;
    const char* part;
    irr::core::stringc pattern;
    irr::s32 textureCount;
    bool usable;
    bool longNameReported;
};
