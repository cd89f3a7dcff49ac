// The star catalogue object: reading the packed file and making the star sky of it.
#include "objects/GameStarCatalogueObject.h"

#include "base/AppContext.h"
#include "base/DataFile.h"
#include "base/Log.h"
#include "base/StartupProfile.h"
#include "map/GameMap.h"
#include "map/XmlBlock.h"
#include "objects/StarSky.h"

#include <algorithm>
#include <vector>

using namespace irr;

namespace {

// Far above the shipped catalogue's size: a larger file is damaged.
constexpr long maxCatalogueBytes = 64L << 20;

StarCatalogue loadCatalogue(const core::stringc& fileName) {
    std::string bytes;
    if (fileName.empty() ||
        readDataFile(fileName.c_str(), bytes, maxCatalogueBytes) != DataFileRead::ok) {
        logMessage("ERROR: star catalogue \"%s\" could not be opened; no stars are drawn!",
                   fileName.c_str());
        return StarCatalogue();
    }
    return readStarCatalogue(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             fileName.c_str());
}

} // namespace

GameStarCatalogueObject::GameStarCatalogueObject(const core::stringc& catalogueFile) {
    kind = 6;
    StartupWorkTimer timer(StartupWork::stars);
    catalogue = loadCatalogue(catalogueFile);
    node = addStarSky(appContext.smgr, catalogue);
    node->setID(id);
}

void GameStarCatalogueObject::loadElement(io::IXMLReader* xml) {
    if (xml->isEmptyElement())
        return;
    core::stringc child;
    while (nextBlockNode(xml, "starcatalogue", child))
        loadSharedChild(xml, child);
}

const StarCatalogue* mapStarCatalogue(const GameMap& map) {
    for (s32 i = 0; i < map.getObjectCount(); ++i)
        if (auto* stars = dynamic_cast<const GameStarCatalogueObject*>(map.getObject(i)))
            return &stars->catalogue;
    return nullptr;
}
