// The object registry: registration, look-up by name and by index, free object numbers.
// Loading of map files is in MapLoader.cpp.
#include "map/GameMap.h"

#include "base/Log.h"
#include "map/GameObject.h"

#include <algorithm>

using namespace irr;

GameMap::GameMap(const SceneLimits& limits) : limits(limits) {}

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

// The smallest number from 1001 up that no object has. With n objects it is at most 1001 + n,
// so one pass marking the numbers in that range finds it, however the numbers were set.
s32 GameMap::getFreeObjectId() const {
    std::vector<bool> taken(objects.size() + 1, false);
    for (const GameObject* object : objects) {
        const s64 offset = static_cast<s64>(object->id) - 1001;
        if (offset >= 0 && offset < static_cast<s64>(taken.size()))
            taken[static_cast<size_t>(offset)] = true;
    }
    size_t free = 0;
    while (taken[free])
        ++free;
    return 1001 + static_cast<s32>(free);
}

s32 GameMap::takeCloudPoints(s32 wanted) {
    if (wanted <= 0)
        return 0;
    const s64 granted = std::min<s64>(wanted, limits.scenePoints - cloudPointsTaken);
    cloudPointsTaken += granted;
    return static_cast<s32>(granted);
}

s32 GameMap::getObjectCount() const {
    return static_cast<s32>(objects.size());
}

GameObject* GameMap::getObject(s32 index) const {
    return index >= 0 && index < getObjectCount() ? objects[index] : nullptr;
}
