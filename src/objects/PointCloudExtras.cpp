// The billboards and volumes that a point cloud places at some of its points (members of
// GamePointcloudObject). Their random draws follow the point's own, in a fixed order.
#include "base/AppContext.h"
#include "objects/BillboardSize.h"
#include "objects/CloudTextures.h"
#include "objects/GamePointcloudObject.h"
#include "objects/RandomDraw.h"

using namespace irr;

// Two draws: size, texture.
void GamePointcloudObject::addBillboard(const core::vector3df& position, CloudTextures& textures) {
    const f32 size = static_cast<f32>((drawRandom() % 100) / 100.0);
    const video::SColor white(255, 255, 255, 255);
    scene::IBillboardSceneNode* billboard = appContext.smgr->addBillboardSceneNode(
        meshNode, core::dimension2d<f32>(size, size), position, -1, white, white);
    setBillboardSize(billboard, size, size); // a size of 0 stays invisible
    billboard->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
    billboard->setMaterialFlag(video::EMF_ZWRITE_ENABLE, false);
    billboard->setMaterialFlag(video::EMF_LIGHTING, false);
    billboard->setMaterialTexture(0, textures.drawTexture());
}

// Draws two scale parts (Y first), three rotation parts (Z first) and the polygon count.
static core::vector3df drawVolumeScale() {
    const f32 y = static_cast<f32>((drawRandom() % 10) / 10.0 + 0.5);
    const f32 x = static_cast<f32>((drawRandom() % 10) / 10.0 + 0.5);
    return core::vector3df(x, y, 0.75f);
}

static core::vector3df drawVolumeRotation() {
    const f32 z = static_cast<f32>(drawRandom() % 360);
    const f32 y = static_cast<f32>(drawRandom() % 360);
    const f32 x = static_cast<f32>(drawRandom() % 360);
    return core::vector3df(x, y, z);
}

// One draw decides; an even one adds two more (axis, speed) and a slow spin.
static void drawVolumeSpin(scene::ISceneNode* volume) {
    if (drawRandom() % 2 != 0)
        return;
    const int axis = drawRandom() % 3;
    const f32 speed = static_cast<f32>((drawRandom() % 10) / 10000.0);
    core::vector3df spin(0.0f, 0.0f, 0.0f);
    (axis == 0 ? spin.X : axis == 1 ? spin.Y : spin.Z) = speed;
    scene::ISceneNodeAnimator* animator = appContext.smgr->createRotationAnimator(spin);
    volume->addAnimator(animator);
    animator->drop();
}

// Nine draws, eleven with a spin.
void GamePointcloudObject::addVolume(const core::vector3df& position, CloudTextures& textures) {
    const core::vector3df scale = drawVolumeScale();
    const core::vector3df rotation = drawVolumeRotation();
    const s32 polyCount = drawRandom() % 3 + 3;
    const f32 radius = static_cast<f32>((drawRandom() % 200 + 50.0) / 80.0);
    scene::IMeshSceneNode* volume = appContext.smgr->addSphereSceneNode(
        radius, polyCount, meshNode, -1, position, rotation, scale);
    volume->getMesh()->setHardwareMappingHint(scene::EHM_STATIC);
    drawVolumeSpin(volume);
    // The cloud's own material (as its "material" children left it), made solid and lit.
    volume->getMaterial(0) = meshNode->getMaterial(0);
    volume->setMaterialFlag(video::EMF_BACK_FACE_CULLING, true);
    volume->setMaterialFlag(video::EMF_POINTCLOUD, false);
    volume->setMaterialFlag(video::EMF_LIGHTING, true);
    volume->setMaterialTexture(0, textures.drawTexture());
}
