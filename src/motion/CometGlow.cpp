// The coma and tail node: sizes from the distance to the Sun, quads built facing the camera.
#include "motion/CometGlow.h"

#include "clock/SceneScale.h"

#include <algorithm>

using namespace irr;

namespace {

constexpr double fadeStart = 4.0, fadeEnd = 5.0; // AU

} // namespace

double comaDimming(double cameraDistance, double comaSize) {
    if (!(comaSize > 0.0))
        return 1.0;
    return std::clamp((cameraDistance - 0.25 * comaSize) / (0.75 * comaSize), 0.0, 1.0);
}

CometExtent cometExtentAt(const CometLook& look, double au) {
    CometExtent extent;
    if (!(au > 0.0) || au >= fadeEnd)
        return extent;
    const double fade = std::min(1.0, (fadeEnd - au) / (fadeEnd - fadeStart));
    extent.coma = look.comaSize * fade * std::min(1.0 / au, 3.0);
    extent.tail = look.tailLength * fade * std::min(1.0 / (au * au), 4.0);
    extent.brightness = fade * std::clamp(1.5 / au, 0.3, 1.0);
    return extent;
}

namespace {

class CometGlowNode : public scene::ISceneNode {
  public:
    CometGlowNode(scene::ISceneNode* parent, scene::ISceneManager* manager, const CometLook& look)
        : ISceneNode(parent, manager, -1), look(look) {
        setAutomaticCulling(scene::EAC_OFF);
        for (video::ITexture* texture : {look.coma, look.tail})
            if (texture)
                texture->grab();
        material.Lighting = false;
        material.ZWriteEnable = false;
        material.BackfaceCulling = false;
        material.MaterialType = video::EMT_TRANSPARENT_ADD_COLOR;
        const u16 quads[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        std::copy(quads, quads + 12, indices);
    }

    ~CometGlowNode() override {
        for (video::ITexture* texture : {look.coma, look.tail})
            if (texture)
                texture->drop();
    }

    void OnRegisterSceneNode() override {
        if (IsVisible)
            SceneManager->registerNodeForRendering(this, scene::ESNRP_TRANSPARENT_EFFECT);
        ISceneNode::OnRegisterSceneNode();
    }

    // An empty box: the glow is never culled and never picked in place of the nucleus.
    const core::aabbox3d<f32>& getBoundingBox() const override { return box; }
    u32 getMaterialCount() const override { return 1; }
    video::SMaterial& getMaterial(u32) override { return material; }

    CometExtent extentNow() const {
        return cometExtentAt(look, auOfSceneDistance(getAbsolutePosition().getLength()));
    }

    void render() override {
        scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
        if (!camera)
            return;
        const core::vector3df head = getAbsolutePosition();
        const CometExtent extent = extentNow();
        if (extent.brightness <= 0.0)
            return;
        core::vector3df view = head - camera->getAbsolutePosition();
        if (view.getLengthSQ() == 0.0f)
            return;
        // From inside the coma one sees no coma: the glow would only wash out the whole view.
        const double inside = comaDimming(view.getLength(), extent.coma);
        view.normalize();
        const u32 level = static_cast<u32>(255.0 * extent.brightness * inside);
        const video::SColor colour(255, level, level, level);
        video::IVideoDriver* driver = SceneManager->getVideoDriver();
        driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
        if (buildTail(head, view, extent, colour))
            drawQuad(driver, look.tail, 4);
        // The coma stands just in front of the nucleus: behind it, the nucleus would cut a dark
        // hole into the glow that hides it in the sky.
        const f32 nucleus = getAbsoluteTransformation().getScale().X;
        buildComa(head - view * (nucleus * 1.5f), view, camera->getUpVector(), extent, colour);
        drawQuad(driver, look.coma, 0);
    }

  private:
    void setVertex(int k, const core::vector3df& p, f32 u, f32 v, video::SColor colour) {
        vertices[k] = video::S3DVertex(p, core::vector3df(0, 1, 0), colour, core::vector2df(u, v));
    }

    void buildComa(const core::vector3df& head, const core::vector3df& view, core::vector3df up,
                   const CometExtent& extent, video::SColor colour) {
        core::vector3df right = up.crossProduct(view);
        if (right.getLengthSQ() < 1e-12f)
            right = core::vector3df(1, 0, 0).crossProduct(view);
        right.normalize();
        up = view.crossProduct(right).normalize();
        const f32 half = static_cast<f32>(extent.coma / 2.0);
        right *= half;
        up *= half;
        setVertex(0, head - right - up, 0, 1, colour);
        setVertex(1, head + right - up, 1, 1, colour);
        setVertex(2, head + right + up, 1, 0, colour);
        setVertex(3, head - right + up, 0, 0, colour);
    }

    // False when the tail is seen end-on (the coma covers it) or has no length.
    bool buildTail(const core::vector3df& head, const core::vector3df& view,
                   const CometExtent& extent, video::SColor colour) {
        if (extent.tail <= 0.0 || head.getLengthSQ() == 0.0f)
            return false;
        const core::vector3df axis = core::vector3df(head).normalize();
        core::vector3df side = axis.crossProduct(view);
        if (side.getLengthSQ() < 1e-8f)
            return false;
        side.normalize();
        const f32 length = static_cast<f32>(extent.tail);
        const core::vector3df root = side * static_cast<f32>(extent.coma * 0.3);
        const core::vector3df fan = side * (length * 0.12f);
        const core::vector3df end = head + axis * length;
        setVertex(4, head - root, 0, 0, colour);
        setVertex(5, head + root, 1, 0, colour);
        setVertex(6, end + fan, 1, 1, colour);
        setVertex(7, end - fan, 0, 1, colour);
        return true;
    }

    void drawQuad(video::IVideoDriver* driver, video::ITexture* texture, int first) {
        material.setTexture(0, texture);
        driver->setMaterial(material);
        driver->drawIndexedTriangleList(vertices, 8, indices + (first == 0 ? 0 : 6), 2);
    }

    CometLook look;
    video::SMaterial material;
    core::aabbox3d<f32> box{0, 0, 0, 0, 0, 0};
    video::S3DVertex vertices[8];
    u16 indices[12];
};

} // namespace

double comaRadiusOf(scene::ISceneNode* nucleus) {
    if (!nucleus)
        return 0.0;
    for (scene::ISceneNode* child : nucleus->getChildren())
        if (auto* glow = dynamic_cast<const CometGlowNode*>(child))
            return glow->isVisible() ? glow->extentNow().coma / 2.0 : 0.0;
    return 0.0;
}

bool carriesComet(scene::ISceneNode* node) {
    if (!node)
        return false;
    for (scene::ISceneNode* child : node->getChildren()) {
        if (dynamic_cast<const CometGlowNode*>(child))
            return true;
        for (scene::ISceneNode* grandchild : child->getChildren())
            if (dynamic_cast<const CometGlowNode*>(grandchild))
                return true;
    }
    return false;
}

scene::ISceneNode* addCometGlow(scene::ISceneNode* nucleus, scene::ISceneManager* manager,
                                const CometLook& look) {
    scene::ISceneNode* node = new CometGlowNode(nucleus, manager, look);
    node->drop();
    return node;
}
