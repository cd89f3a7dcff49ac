// The "starcatalogue" map object: the sky of catalogue stars from a packed catalogue file, in
// place of the random star clouds of older maps. Written as
//   <starcatalogue file="sky/stars.dat"> <object> <name value="Stars"/> </object> </starcatalogue>
// (or as an empty element); the file is read through the engine's file system, relative to the
// data folder.
#pragma once

#include "map/GameObject.h"

class GameStarCatalogueObject : public GameObject {
  public:
    // Reads the catalogue (its faults are logged, what could be read is drawn) and adds the node.
    explicit GameStarCatalogueObject(const irr::core::stringc& catalogueFile);

    // Reads the body of a "starcatalogue" element up to its end tag.
    void loadElement(irr::io::IXMLReader* xml);

    // How many stars the node draws.
    std::size_t starCount = 0;
};
