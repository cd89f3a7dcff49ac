// Texture choice for point cloud billboards and volumes.
#include "objects/CloudTextures.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "base/StartupProfile.h"
#include "objects/CloudDraws.h"
#include "objects/RandomDraw.h"
#include "objects/TexturePattern.h"

using namespace irr;

CloudTextures::CloudTextures(const core::stringc& cloudName, const char* part,
                             const core::stringc& pattern, s32 textureCount, bool inUse)
    : cloudName(cloudName), part(part), pattern(pattern), textureCount(textureCount),
      usable(checkTexturePattern(pattern.c_str())), longNameReported(false) {
    if (!inUse)
        return;
    if (!usable)
        logMessage("ERROR: %s texture pattern \"%s\" of point cloud %s is not a file name with "
                   "at most one integer conversion; they get no texture!",
                   part, pattern.c_str(), cloudName.c_str());
    if (textureCount == 0)
        logMessage("ERROR: %s of point cloud %s have texturescount 0; texture number 0 is used!",
                   part, cloudName.c_str());
}

video::ITexture* CloudTextures::drawTexture() {
    const s32 number = remainderOf(drawRandom(), textureCount);
    if (!usable)
        return nullptr;
    core::stringc fileName;
    if (!formatTextureName(pattern.c_str(), number, fileName)) {
        if (!longNameReported) // one line per cloud, not one per billboard
            logMessage("ERROR: %s texture pattern \"%s\" of point cloud %s makes a name longer "
                       "than %d characters; those get no texture!",
                       part, pattern.c_str(), cloudName.c_str(), maxTextureNameLength);
        longNameReported = true;
        return nullptr;
    }
    StartupWorkTimer timer(StartupWork::textures);
    return appContext.driver->getTexture(fileName);
}
