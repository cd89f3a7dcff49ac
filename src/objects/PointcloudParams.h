// The generation parameters of a point cloud, as the "pointcloud" element sets them.
#pragma once

#include <irrlicht.h>

struct PointcloudParams {
    irr::f32 radiusFrom = 0.0f;
    irr::f32 radiusTo = 100.0f;
    irr::f32 heightFrom = -10.0f;
    irr::f32 heightTo = 10.0f;
    // Brightness as a fraction of full white.
    irr::f32 brightFrom = 0.0f;
    irr::f32 brightTo = 1.0f;
    irr::s32 pointCount = 100;
    // A volume at every point whose number is a multiple of volumeEvery; 0 or less: none.
    irr::s32 volumeEvery = 0;
    // printf-style file name pattern, filled with a texture number below volumeTextureCount.
    irr::core::stringc volumeTextures;
    irr::s32 volumeTextureCount = 0;
    irr::s32 billboardEvery = 0;
    irr::core::stringc billboardTextures;
    irr::s32 billboardTextureCount = 0;
};
