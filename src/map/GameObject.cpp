// The map object base: numbering, default name, and the reader of the "object" element
// (name, parent, position, rotation, scale, true radius).
#include "map/GameObject.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "map/GameMap.h"
#include "map/NumberAttributes.h"
#include "map/XmlBlock.h"

using namespace irr;

GameObject::GameObject() : id(appContext.map->getFreeObjectId()), kind(0), node(nullptr) {
    name = "Object_";
    name += id;
}

GameObject::~GameObject() = default;

void GameObject::loadObject(io::IXMLReader* xml) {
    core::stringc child;
    while (nextBlockNode(xml, "object", child))
        applyObjectChild(xml, child);
}

void GameObject::applyObjectChild(io::IXMLReader* xml, const core::stringc& child) {
    if (sameName(child, "name")) {
        name = readTextAttribute(xml, L"value");
    } else if (sameName(child, "parent")) {
        setParentByName(readTextAttribute(xml, L"value"));
    } else if (!node) {
        return;
    } else if (sameName(child, "position")) {
        mapPosition = readVectorAttributes(xml);
        node->setPosition(mapPosition);
    } else if (sameName(child, "rotation")) {
        node->setRotation(readVectorAttributes(xml));
    } else if (sameName(child, "scale")) {
        mapScale = readVectorAttributes(xml);
        node->setScale(mapScale);
    } else if (sameName(child, "radius")) {
        readTrueRadius(xml);
    }
}

// <radius km="6371" scene="7.98"/>: a wrong value is named and the body keeps its map size in
// the true layout, as a map without the element does.
void GameObject::readTrueRadius(io::IXMLReader* xml) {
    double km = 0.0, scene = 0.0;
    std::string text;
    const NumberRead kmRead = readNumberAttribute(xml, L"km", km, text);
    if (kmRead != NumberRead::number || !(km > 0.0 && km < 1e7)) {
        logMessage("ERROR: radius of object %s: km \"%s\" is not a radius in kilometres!",
                   name.c_str(), kmRead == NumberRead::missing ? "" : text.c_str());
        return;
    }
    const NumberRead sceneRead = readNumberAttribute(xml, L"scene", scene, text);
    if (sceneRead == NumberRead::invalid ||
        (sceneRead == NumberRead::number && !(scene > 0.0 && scene < 1e7))) {
        logMessage("ERROR: radius of object %s: scene \"%s\" is not a radius in scene units!",
                   name.c_str(), text.c_str());
        return;
    }
    trueRadiusKm = km;
    mapRadius = sceneRead == NumberRead::number ? scene : 0.0;
}

// True when candidate is node itself or lies below it: making it node's parent would close a loop
// in the scene graph, which the engine would walk forever.
static bool isInSubtree(scene::ISceneNode* candidate, scene::ISceneNode* node) {
    for (scene::ISceneNode* walk = candidate; walk; walk = walk->getParent())
        if (walk == node)
            return true;
    return false;
}

void GameObject::setParentByName(const core::stringc& parentName) {
    // Looked up even without a node of our own, so that a wrong name is still reported.
    GameObject* parent = appContext.map->findObject(parentName);
    if (!parent || !node)
        return;
    if (!parent->node) {
        logMessage("ERROR: parent %s of object %s has no scene node!", parentName.c_str(),
                   name.c_str());
    } else if (isInSubtree(parent->node, node)) {
        logMessage("ERROR: object %s cannot be a child of %s, which lies inside it!", name.c_str(),
                   parentName.c_str());
    } else {
        node->setParent(parent->node);
    }
}

bool GameObject::loadSharedChild(io::IXMLReader* xml, const core::stringc& child) {
    if (sameName(child, "object"))
        loadObject(xml);
    else if (sameName(child, "material"))
        loadMaterial(xml);
    else if (sameName(child, "rotationanimator"))
        loadRotationAnimator(xml);
    else if (sameName(child, "flycircleanimator"))
        loadFlyCircleAnimator(xml);
    else if (sameName(child, "orbit"))
        loadOrbit(xml);
    else if (sameName(child, "spin"))
        loadSpin(xml);
    else if (sameName(child, "comet"))
        loadComet(xml);
    else
        return false;
    return true;
}
