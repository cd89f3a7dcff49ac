// The catalogue of bodies, built once after the maps and the descriptions are loaded.
#include "nav/BodyCatalog.h"
#include "motion/LightTime.h"

#include "clock/Ephemeris.h"
#include "clock/SimClock.h"
#include "map/GameObject.h"
#include "map/MapDescriptions.h"
#include "map/ObjectLookup.h"
#include "motion/OrbitAnimator.h"
#include "motion/WorldLayout.h"
#include "nav/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace irr;

namespace {

std::vector<Body> catalogue;
// Farthest vertex from the origin by mesh: meshes never change once loaded, and the radius is
// asked for every body on every frame.
std::unordered_map<const scene::IMesh*, f32> meshRadii;

f32 farthestVertex(const scene::IMesh* mesh) {
    const auto known = meshRadii.find(mesh);
    if (known != meshRadii.end())
        return known->second;
    f32 farthestSQ = 0.0f;
    for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
        const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
        for (u32 v = 0; v < buffer->getVertexCount(); ++v)
            farthestSQ = std::max(farthestSQ, buffer->getPosition(v).getLengthSQ());
    }
    return meshRadii[mesh] = std::sqrt(farthestSQ);
}

// The mesh a node draws, or null for nodes without one.
const scene::IMesh* meshOf(scene::ISceneNode* node) {
    switch (node->getType()) {
    case scene::ESNT_MESH:
    case scene::ESNT_SPHERE:
    case scene::ESNT_CUBE:
        return static_cast<scene::IMeshSceneNode*>(node)->getMesh();
    case scene::ESNT_ANIMATED_MESH: {
        scene::IAnimatedMesh* mesh = static_cast<scene::IAnimatedMeshSceneNode*>(node)->getMesh();
        return mesh ? mesh->getMesh(0) : nullptr;
    }
    default:
        return nullptr;
    }
}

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
    meshRadii.clear();
}

void buildBodyCatalog() {
    clearBodyCatalog();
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
    // Away from the overview a body far from the origin stands where a float puts it, hundreds
    // of kilometres off: the camera is placed from the exact place the orbits give.
    if (worldLayout().trueShare > 0.0) {
        const scene::ISceneNode* node = body.object->node;
        const Vec3d exact = layoutPositionOf(node, lightTimeMoment(node, simulationClock().jdTt()));
        if (exact != Vec3d(0, 0, 0))
            return exact - worldLayout().origin;
    }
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
    const scene::IMesh* mesh = meshOf(node);
    if (mesh && mesh->getMeshBufferCount() > 0)
        return farthestVertex(mesh) * largestScale;
    const core::vector3df extent = node->getBoundingBox().getExtent();
    return 0.5 * std::max(extent.X, std::max(extent.Y, extent.Z)) * largestScale;
}

double bodyTextureTexels(const Body& body) {
    scene::ISceneNode* node = body.object->node;
    if (node->getMaterialCount() == 0)
        return 0.0;
    const video::ITexture* texture = node->getMaterial(0).getTexture(0);
    return texture ? texture->getOriginalSize().Width : 0.0;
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

int bodyNamed(const std::string& name) {
    const core::stringc wanted(name.c_str());
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i) {
        const Body& body = catalogue[i];
        if (body.listedPosition <= 0)
            continue;
        if (body.title.equals_ignore_case(wanted))
            return i;
        for (const core::stringc& designation : body.designations)
            if (designation.equals_ignore_case(wanted))
                return i;
    }
    return -1;
}

double publishedMagnitude(const Body& body, double jdTt) {
    const OrbitAnimator* orbit = body.object && body.object->node
                                     ? orbitAnimatorOf(body.object->node->getParent())
                                     : nullptr;
    return orbit && orbit->source.fromEphemeris ? magnitudeFromEarth(orbit->source.body, jdTt)
                                                : std::nan("");
}
