// The object registry: registration, look-up by name and by index, free object numbers.
// Loading of map files is in MapLoader.cpp.
#include "map/GameMap.h"

#include "map/GameObject.h"
#include "shell/Log.h"

using namespace irr;

GameMap::GameMap() = default;

GameMap::~GameMap() {
    for (GameObject* object : objects)
        delete object;
}

void GameMap::addObject(GameObject* object) {
    objects.push_back(object);
}

GameObject* GameMap::findObject(const core::stringc& name) {
    for (GameObject* object : objects)
        if (object->name == name)
            return object;
    logMessage("ERROR: object %s not found!", name.c_str());
    return nullptr;
}

s32 GameMap::getFreeObjectId() const {
    s32 candidate = 1001;
    for (bool taken = true; taken;) {
        taken = false;
        for (const GameObject* object : objects) {
            if (object->id == candidate) {
                ++candidate;
                taken = true;
                break;
            }
        }
    }
    return candidate;
}

s32 GameMap::getObjectCount() const {
    return static_cast<s32>(objects.size());
}

GameObject* GameMap::getObject(s32 index) const {
    return index >= 0 && index < getObjectCount() ? objects[index] : nullptr;
}
