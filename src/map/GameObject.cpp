// The map object base. (The shared element readers are being written.)
#include "map/GameObject.h"

#include "map/GameMap.h"
#include "shell/AppContext.h"

GameObject::GameObject() : id(appContext.map->getFreeObjectId()), kind(0), node(nullptr) {
    name = "Object_";
    name += id;
}

GameObject::~GameObject() = default;

void GameObject::loadObject(irr::io::IXMLReader*) {}
void GameObject::loadMaterial(irr::io::IXMLReader*) {}
void GameObject::loadRotationAnimator(irr::io::IXMLReader*) {}
void GameObject::loadFlyCircleAnimator(irr::io::IXMLReader*) {}
