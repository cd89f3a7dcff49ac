// The comets and asteroids the user added (map/ElementsStore.h), loaded after the scene's maps.
#pragma once

class GameMap;

// Loads the map of the added bodies from the user's data folder, when there is one.
void loadStoredBodies(GameMap& map);
