// The one double-precision vector of the program's geometry (ephemerides, frames, camera paths),
// and its crossings to and from the engine's float vectors, which only the scene should see.
#pragma once

#include <irrlicht.h>

using Vec3d = irr::core::vector3d<irr::f64>;

inline Vec3d toVec3d(const irr::core::vector3df& v) {
    return Vec3d(v.X, v.Y, v.Z);
}
inline irr::core::vector3df toFloat(const Vec3d& v) {
    return irr::core::vector3df(static_cast<irr::f32>(v.X), static_cast<irr::f32>(v.Y),
                                static_cast<irr::f32>(v.Z));
}
