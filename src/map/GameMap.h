// The registry of every map object, in registration order; scene/MapLoader fills it from map files.
#pragma once

#include "map/SceneLimits.h"

#include <irrlicht.h>

#include <vector>

class GameObject;

class GameMap {
  public:
    // The program's limits (map/SceneLimits.h).
    static constexpr irr::s32 maxObjects = SceneLimits{}.objects;
    static constexpr irr::s64 maxScenePoints = SceneLimits{}.scenePoints;

    explicit GameMap(const SceneLimits& limits = SceneLimits());
    virtual ~GameMap();

    void addObject(GameObject* object);
    // The first object with exactly this name, or null after an "ERROR: " line.
    GameObject* findObject(const irr::core::stringc& name);
    irr::s32 getFreeObjectId() const;
    irr::s32 getObjectCount() const;
    GameObject* getObject(irr::s32 index) const;
    // Takes up to wanted points from what is left of limits.scenePoints; returns how many it got.
    irr::s32 takeCloudPoints(irr::s32 wanted);

    const SceneLimits limits;

  private:
    std::vector<GameObject*> objects;
    irr::s64 cloudPointsTaken = 0;
};
