// The catalogue of bodies, built once after the maps and the descriptions are loaded.
#include "nav/BodyCatalog.h"

#include "map/GameObject.h"
#include "map/MapDescriptions.h"
#include "map/ObjectLookup.h"
#include "nav/CameraRig.h"

#include <algorithm>

using namespace irr;

namespace {

std::vector<Body> catalogue;

bool isAncestor(const scene::ISceneNode* node, const scene::ISceneNode* of) {
    for (const scene::ISceneNode* up = of ? of->getParent() : nullptr; up; up = up->getParent())
        if (up == node)
            return true;
    return false;
}

// The body whose node, or whose node's own parent, carries `body` along: the nearest such one.
// The scene root carries everything and counts for nothing.
int findParent(int index) {
    scene::ISceneNode* node = catalogue[index].object->node;
    int best = -1;
    int bestDepth = 0;
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i) {
        scene::ISceneNode* other = catalogue[i].object->node;
        if (i == index || other == node)
            continue;
        scene::ISceneNode* carrier = other;
        if (!isAncestor(carrier, node)) {
            carrier = other->getParent();
            if (!carrier || !carrier->getParent() || !isAncestor(carrier, node))
                continue;
        }
        int depth = 0;
        for (scene::ISceneNode* up = carrier; up; up = up->getParent())
            ++depth;
        if (best < 0 || depth > bestDepth) {
            best = i;
            bestDepth = depth;
        }
    }
    return best;
}

} // namespace

const std::vector<Body>& bodies() {
    return catalogue;
}

void clearBodyCatalog() {
    catalogue.clear();
}

void buildBodyCatalog() {
    catalogue.clear();
    const MapDescriptions* descriptions = loadedDescriptions();
    if (!descriptions)
        return;
    s32 listed = 0;
    for (s32 i = 0; i < descriptions->count; ++i) {
        const MapDescription& item = descriptions->items[i];
        const bool isListed = isListedDescription(item);
        if (isListed)
            ++listed;
        if (item.title == "Help" || item.keyCount < 1)
            continue;
        GameObject* object = findObjectOnce(item.keys[0]);
        if (!object || !object->node)
            continue;
        Body body;
        body.object = object;
        body.title = item.title;
        body.designations = item.designations;
        body.listedPosition = isListed ? listed : 0;
        catalogue.push_back(body);
    }
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        catalogue[i].parent = findParent(i);
}

Vec3d bodyCentre(const Body& body) {
    return toVec3d(body.object->node->getAbsolutePosition());
}

double bodyRadius(const Body& body) {
    scene::ISceneNode* node = body.object->node;
    const core::vector3df scale = node->getAbsoluteTransformation().getScale();
    const f32 largestScale = std::max(scale.X, std::max(scale.Y, scale.Z));
    if (node->getType() == scene::ESNT_BILLBOARD) {
        const core::dimension2df size = static_cast<scene::IBillboardSceneNode*>(node)->getSize();
        return 0.5 * std::max(size.Width, size.Height) * largestScale;
    }
    const core::vector3df extent = node->getBoundingBox().getExtent();
    return 0.5 * std::max(extent.X, std::max(extent.Y, extent.Z)) * largestScale;
}

bool bodyShown(const Body& body) {
    return body.object->node->isTrulyVisible();
}

int bodyOfObject(const GameObject* object) {
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        if (catalogue[i].object == object)
            return i;
    return -1;
}

int riddenBody() {
    return cameraRig.lookFromIndex >= 1 ? bodyOfObject(listedObject(cameraRig.lookFromIndex)) : -1;
}

int sunBody() {
    return bodyOfObject(findObjectOnce("Sun_Volume"));
}
