// The registry of every map object, in registration order, and the loader of one map file.
#pragma once

#include <irrlicht.h>

#include <vector>

class GameObject;

class GameMap {
  public:
    GameMap();
    virtual ~GameMap();

    // Creates, registers and fills every object of one map file (logged at start and end).
    void loadMap(const irr::core::stringc& fileName);
    void addObject(GameObject* object);
    // The first object with exactly this name, or null after an "ERROR: " line.
    GameObject* findObject(const irr::core::stringc& name);
    irr::s32 getFreeObjectId() const;
    irr::s32 getObjectCount() const;
    GameObject* getObject(irr::s32 index) const;

  private:
    // Creates, registers and reads the object of one kind element; other names are skipped.
    void loadKindElement(irr::io::IXMLReader* xml, const irr::core::stringc& kindName);

    std::vector<GameObject*> objects;
};
