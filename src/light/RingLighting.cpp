// The rings found, switched and given their values.
#include "light/RingLighting.h"

#include "base/AppContext.h"
#include "light/BodyRadii.h"
#include "light/RingShader.h"
#include "map/GameMap.h"
#include "map/GameObject.h"

#include <vector>

using namespace irr;

namespace {

struct LitRings {
    scene::ISceneNode* rings = nullptr;
    scene::ISceneNode* globe = nullptr;
    double planetKm = 0.0, innerKm = 0.0, outerKm = 0.0;
    std::vector<video::E_MATERIAL_TYPE> plainTypes;
};

struct RingState {
    std::vector<LitRings> rings;
    RingShaderCallback* callback = nullptr;
    s32 materialType = -1;
};

RingState state;

GameObject* globeOf(GameMap& map, const GameObject& rings) {
    const core::stringc suffix = "_Rings";
    const core::stringc& name = rings.name;
    if (name.size() <= suffix.size() ||
        name.subString(name.size() - suffix.size(), suffix.size()) != suffix)
        return nullptr;
    const core::stringc planet = name.subString(0, name.size() - suffix.size());
    for (s32 i = 0; i < map.getObjectCount(); ++i) {
        GameObject* object = map.getObject(i);
        if (object && object->name == planet && object->node &&
            object->node->getParent() == rings.node->getParent())
            return object;
    }
    return nullptr;
}

} // namespace

int collectRings() {
    GameMap* map = appContext.map;
    for (s32 i = 0; map && i < map->getObjectCount(); ++i) {
        GameObject* object = map->getObject(i);
        if (!object || !object->node || object->node->getMaterialCount() == 0)
            continue;
        GameObject* globe = globeOf(*map, *object);
        LitRings lit;
        // An unlit globe keeps the plain drawing, and so do its rings.
        if (!globe || globe->node->getMaterialCount() == 0 ||
            !globe->node->getMaterial(0).Lighting ||
            !ringExtentKm(globe->name.c_str(), lit.innerKm, lit.outerKm))
            continue;
        lit.rings = object->node;
        lit.globe = globe->node;
        lit.planetKm = trueRadiusKm(globe->name.c_str());
        for (u32 m = 0; m < object->node->getMaterialCount(); ++m)
            lit.plainTypes.push_back(object->node->getMaterial(m).MaterialType);
        if (lit.planetKm > 0.0)
            state.rings.push_back(lit);
    }
    return static_cast<int>(state.rings.size());
}

bool setUpRingShader(video::IVideoDriver* driver) {
    state.callback = new RingShaderCallback();
    state.materialType = compileRingShader(driver, state.callback);
    state.callback->rings.resize(state.rings.size());
    return state.materialType >= 0;
}

void setRingShader(bool on) {
    const bool shader = on && state.materialType >= 0;
    for (size_t i = 0; i < state.rings.size(); ++i) {
        LitRings& lit = state.rings[i];
        for (u32 m = 0; m < lit.rings->getMaterialCount() && m < lit.plainTypes.size(); ++m) {
            video::SMaterial& material = lit.rings->getMaterial(m);
            material.MaterialType = shader ? static_cast<video::E_MATERIAL_TYPE>(state.materialType)
                                           : lit.plainTypes[m];
            material.MaterialTypeParam2 = shader ? static_cast<f32>(i) : 0.0f;
        }
        // The globe's shader reads the ring texture's opacity for the rings' shadow.
        video::ITexture* texture = on ? lit.rings->getMaterial(0).getTexture(0) : nullptr;
        for (u32 m = 0; m < lit.globe->getMaterialCount(); ++m)
            lit.globe->getMaterial(m).setTexture(1, texture);
    }
}

bool updateRingsOf(const scene::ISceneNode* globe, const Vec3d& sunDirection, float ringPlane[4],
                   float ringSpan[4]) {
    for (size_t i = 0; i < state.rings.size(); ++i) {
        const LitRings& lit = state.rings[i];
        if (lit.globe != globe)
            continue;
        core::vector3df normal(0, 1, 0);
        lit.rings->getAbsoluteTransformation().rotateVect(normal);
        normal.normalize();
        ringPlane[0] = normal.X, ringPlane[1] = normal.Y, ringPlane[2] = normal.Z, ringPlane[3] = 1;
        ringSpan[0] = static_cast<float>(lit.innerKm / lit.planetKm);
        ringSpan[1] = static_cast<float>(lit.outerKm / lit.planetKm);
        if (!state.callback || i >= state.callback->rings.size())
            return true;
        RingUniforms& u = state.callback->rings[i];
        const core::vector3df s = toFloat(sunDirection);
        u.sun[0] = s.X, u.sun[1] = s.Y, u.sun[2] = s.Z;
        scene::ICameraSceneNode* camera = appContext.smgr->getActiveCamera();
        const core::vector3df centre = lit.rings->getAbsolutePosition();
        const core::vector3df eye = camera ? camera->getAbsolutePosition() - centre : normal;
        u.eye[0] = eye.X, u.eye[1] = eye.Y, u.eye[2] = eye.Z;
        u.globe[0] = lit.globe->getAbsoluteTransformation().getScale().X;
        return true;
    }
    return false;
}

void resetRings() {
    if (state.callback)
        state.callback->drop();
    state = RingState();
}
