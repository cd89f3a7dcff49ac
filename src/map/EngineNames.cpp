// Name tables of the engine enumerators that map files use: material types, material flags and
// light types.
#include "map/EngineNames.h"

#include "base/Log.h"

#include "map/XmlBlock.h"

using namespace irr;

namespace {

struct EngineName {
    const char* name;
    s32 value;
};

const EngineName materialTypeNames[] = {
    {"EMT_SOLID", video::EMT_SOLID},
    {"EMT_SOLID_2_LAYER", video::EMT_SOLID_2_LAYER},
    {"EMT_LIGHTMAP", video::EMT_LIGHTMAP},
    {"EMT_LIGHTMAP_ADD", video::EMT_LIGHTMAP_ADD},
    {"EMT_LIGHTMAP_M2", video::EMT_LIGHTMAP_M2},
    {"EMT_LIGHTMAP_M4", video::EMT_LIGHTMAP_M4},
    {"EMT_LIGHTMAP_LIGHTING", video::EMT_LIGHTMAP_LIGHTING},
    {"EMT_LIGHTMAP_LIGHTING_M2", video::EMT_LIGHTMAP_LIGHTING_M2},
    {"EMT_LIGHTMAP_LIGHTING_M4", video::EMT_LIGHTMAP_LIGHTING_M4},
    {"EMT_DETAIL_MAP", video::EMT_DETAIL_MAP},
    {"EMT_SPHERE_MAP", video::EMT_SPHERE_MAP},
    {"EMT_REFLECTION_2_LAYER", video::EMT_REFLECTION_2_LAYER},
    {"EMT_TRANSPARENT_ADD_COLOR", video::EMT_TRANSPARENT_ADD_COLOR},
    {"EMT_TRANSPARENT_ALPHA_CHANNEL", video::EMT_TRANSPARENT_ALPHA_CHANNEL},
    {"EMT_TRANSPARENT_ALPHA_CHANNEL_REF", video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF},
    {"EMT_TRANSPARENT_VERTEX_ALPHA", video::EMT_TRANSPARENT_VERTEX_ALPHA},
    {"EMT_TRANSPARENT_REFLECTION_2_LAYER", video::EMT_TRANSPARENT_REFLECTION_2_LAYER},
    {"EMT_NORMAL_MAP_SOLID", video::EMT_NORMAL_MAP_SOLID},
    {"EMT_NORMAL_MAP_TRANSPARENT_ADD_COLOR", video::EMT_NORMAL_MAP_TRANSPARENT_ADD_COLOR},
    {"EMT_NORMAL_MAP_TRANSPARENT_VERTEX_ALPHA", video::EMT_NORMAL_MAP_TRANSPARENT_VERTEX_ALPHA},
    {"EMT_PARALLAX_MAP_SOLID", video::EMT_PARALLAX_MAP_SOLID},
    {"EMT_PARALLAX_MAP_TRANSPARENT_ADD_COLOR", video::EMT_PARALLAX_MAP_TRANSPARENT_ADD_COLOR},
    {"EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA", video::EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA},
};

// The engine's EMF_TEXTURE_WRAP and later flags have no name in map files.
const EngineName materialFlagNames[] = {
    {"EMF_WIREFRAME", video::EMF_WIREFRAME},
    {"EMF_POINTCLOUD", video::EMF_POINTCLOUD},
    {"EMF_GOURAUD_SHADING", video::EMF_GOURAUD_SHADING},
    {"EMF_LIGHTING", video::EMF_LIGHTING},
    {"EMF_ZBUFFER", video::EMF_ZBUFFER},
    {"EMF_ZWRITE_ENABLE", video::EMF_ZWRITE_ENABLE},
    {"EMF_BACK_FACE_CULLING", video::EMF_BACK_FACE_CULLING},
    {"EMF_BILINEAR_FILTER", video::EMF_BILINEAR_FILTER},
    {"EMF_TRILINEAR_FILTER", video::EMF_TRILINEAR_FILTER},
    {"EMF_ANISOTROPIC_FILTER", video::EMF_ANISOTROPIC_FILTER},
    {"EMF_FOG_ENABLE", video::EMF_FOG_ENABLE},
    {"EMF_NORMALIZE_NORMALS", video::EMF_NORMALIZE_NORMALS},
};

const EngineName lightTypeNames[] = {
    {"ELT_POINT", video::ELT_POINT},
    {"ELT_DIRECTIONAL", video::ELT_DIRECTIONAL},
};

template <size_t N> s32 lookup(const EngineName (&table)[N], const core::stringc& upperName) {
    for (const EngineName& entry : table)
        if (sameName(upperName, entry.name))
            return entry.value;
    return unknownEngineName;
}

} // namespace

core::stringc upperCaseName(core::stringc name) {
    // Only ASCII letters change, so bytes above 127 stay as they are whatever the locale.
    for (u32 i = 0; i < name.size(); ++i)
        if (name[i] >= 'a' && name[i] <= 'z')
            name[i] = static_cast<c8>(name[i] - 'a' + 'A');
    return name;
}

s32 materialTypeFromUpperName(const core::stringc& upperName) {
    return lookup(materialTypeNames, upperName);
}

s32 materialFlagFromUpperName(const core::stringc& upperName) {
    return lookup(materialFlagNames, upperName);
}

s32 lightTypeFromUpperName(const core::stringc& upperName) {
    return lookup(lightTypeNames, upperName);
}

s32 engineValueFromName(core::stringc name, s32 (*lookup)(const core::stringc& upperName),
                        const char* what) {
    name = upperCaseName(name);
    s32 value = lookup(name);
    if (value == unknownEngineName)
        logMessage("ERROR: Bad %s name \"%s\"", what, name.c_str());
    return value;
}
