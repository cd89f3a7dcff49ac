// The "starcatalogue" map object: the sky of catalogue stars from a packed catalogue file, in
// place of the random star clouds of older maps. Written as
//   <starcatalogue file="sky/stars.dat"> <object> <name value="Stars"/> </object> </starcatalogue>
// (or as an empty element); the file is read through the engine's file system, relative to the
// data folder.
#pragma once

#include "map/GameObject.h"
#include "objects/StarCatalogue.h"

class GameMap;

class GameStarCatalogueObject : public GameObject {
  public:
    // Reads the catalogue (its faults are logged, what could be read is drawn) and adds the node.
    explicit GameStarCatalogueObject(const irr::core::stringc& catalogueFile);

    // Reads the body of a "starcatalogue" element up to its end tag.
    void loadElement(irr::io::IXMLReader* xml);

    // The stars the node draws, with their names and designations for Find and the facts.
    StarCatalogue catalogue;
};

// The catalogue of the map's first star catalogue object, or null when the map has none.
const StarCatalogue* mapStarCatalogue(const GameMap& map);
