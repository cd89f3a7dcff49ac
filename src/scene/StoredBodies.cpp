// Finding the added bodies' map and loading it like any other.
#include "scene/StoredBodies.h"

#include "base/UserFolders.h"
#include "map/ElementsStore.h"
#include "scene/MapLoader.h"

#include <cstdio>

void loadStoredBodies(GameMap& map) {
    const std::string file = storedBodiesMapFile(currentUserDataFolder());
    FILE* probe = fopen(file.c_str(), "rb");
    if (!probe)
        return;
    fclose(probe);
    loadMap(map, file.c_str());
}
