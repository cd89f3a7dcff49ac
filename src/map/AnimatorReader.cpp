// The readers of the "rotationanimator" and "flycircleanimator" elements, members of GameObject;
// both animators follow the simulated clock.
#include "base/AppContext.h"
#include "map/GameObject.h"
#include "map/XmlBlock.h"
#include "motion/CircleAnimator.h"
#include "motion/TurnAnimator.h"

using namespace irr;

// The node takes its own reference; ours is dropped so the node alone owns the animator.
static void attachAnimator(scene::ISceneNode* node, scene::ISceneNodeAnimator* animator) {
    if (!animator)
        return;
    if (node)
        node->addAnimator(animator);
    animator->drop();
}

void GameObject::loadRotationAnimator(io::IXMLReader* xml) {
    core::stringc child;
    while (nextBlockNode(xml, "rotationanimator", child)) {
        if (sameName(child, "rotation") && node)
            attachAnimator(node, new TurnAnimator(readVectorAttributes(xml)));
    }
}

void GameObject::loadFlyCircleAnimator(io::IXMLReader* xml) {
    core::vector3df center(0.0f, 0.0f, 0.0f);
    core::vector3df direction(0.0f, 1.0f, 0.0f);
    f32 radius = 100.0f;
    f32 speed = 0.001f;
    core::stringc child;
    // Each child replaces its whole parameter: a "direction" with only "x" gives (x, 0, 0).
    while (nextBlockNode(xml, "flycircleanimator", child)) {
        if (sameName(child, "center"))
            center = readVectorAttributes(xml);
        else if (sameName(child, "direction"))
            direction = readVectorAttributes(xml);
        else if (sameName(child, "radius"))
            radius = readFloatAttribute(xml, L"value");
        else if (sameName(child, "speed"))
            speed = readFloatAttribute(xml, L"value");
    }
    if (node)
        attachAnimator(node, new CircleAnimator(center, radius, speed, direction));
}
