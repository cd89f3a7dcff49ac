// Loading of one map file: the kind elements found anywhere in the file become registered objects.
#include "scene/MapLoader.h"
#include "base/AppContext.h"
#include "base/Log.h"
#include "map/GameMap.h"
#include "map/SafeXml.h"
#include "map/XmlBlock.h"
#include "objects/GameAnimatedMeshObject.h"
#include "objects/GameBillboardObject.h"
#include "objects/GameLightObject.h"
#include "objects/GamePointcloudObject.h"
#include "objects/GameSkyboxObject.h"
#include "objects/GameStarCatalogueObject.h"

using namespace irr;

// Each object is registered before it reads its element, so that its own "parent" look-ups and
// those of later objects see it.
namespace {

// Creates, registers and reads the object of one kind element; other names are skipped.
void loadKindElement(GameMap& map, io::IXMLReader* xml, const core::stringc& kindName) {
    if (sameName(kindName, "skybox")) {
        GameSkyboxObject* skybox = new GameSkyboxObject();
        map.addObject(skybox);
        skybox->loadElement(xml);
        logDetail("Skybox loaded.");
    } else if (sameName(kindName, "light")) {
        GameLightObject* light = new GameLightObject();
        map.addObject(light);
        light->loadElement(xml);
        logDetail("Light %s loaded.", light->name.c_str());
    } else if (sameName(kindName, "billboard")) {
        GameBillboardObject* billboard = new GameBillboardObject();
        map.addObject(billboard);
        billboard->loadElement(xml);
        logDetail("Billboard %s loaded.", billboard->name.c_str());
    } else if (sameName(kindName, "animatedmesh")) {
        GameAnimatedMeshObject* mesh = new GameAnimatedMeshObject(readTextAttribute(xml, L"file"));
        map.addObject(mesh);
        mesh->loadElement(xml);
        logDetail("AnimatedMesh %s loaded.", mesh->name.c_str());
    } else if (sameName(kindName, "pointcloud")) {
        GamePointcloudObject* cloud = new GamePointcloudObject();
        map.addObject(cloud);
        cloud->loadElement(xml);
        logDetail("Pointcloud %s loaded.", cloud->name.c_str());
    } else if (sameName(kindName, "starcatalogue")) {
        GameStarCatalogueObject* stars =
            new GameStarCatalogueObject(readTextAttribute(xml, L"file"));
        map.addObject(stars);
        stars->loadElement(xml);
        logDetail("Star catalogue %s loaded: %zu stars.", stars->name.c_str(), stars->catalogue.stars.size());
    }
}

bool isKindName(const core::stringc& name) {
    return sameName(name, "skybox") || sameName(name, "light") || sameName(name, "billboard") ||
           sameName(name, "animatedmesh") || sameName(name, "pointcloud") ||
           sameName(name, "starcatalogue");
}

// After a kind reader returns, the reader stands on the kind's end tag unless the file ended
// first. A star catalogue, whose reader reads no further when it is an empty element, ends
// where it starts.
bool standsOnEndTag(io::IXMLReader* xml, const core::stringc& kindName) {
    const io::EXML_NODE type = xml->getNodeType();
    const bool emptyCatalogue =
        type == io::EXN_ELEMENT && xml->isEmptyElement() && sameName(kindName, "starcatalogue");
    return (type == io::EXN_ELEMENT_END || emptyCatalogue) &&
           narrowText(xml->getNodeName()) == kindName;
}

// Finds and loads the kind elements of an open map file, reporting what went wrong.
void scanMap(GameMap& map, io::IXMLReader* xml, const core::stringc& fileName) {
    core::stringc nodeName;
    bool sawElement = false;
    bool fullReported = false;
    // The file itself is the block: everything but the kind elements is skipped, at any depth.
    while (nextBlockNode(xml, nullptr, nodeName)) {
        sawElement = sawElement || xml->getNodeType() == io::EXN_ELEMENT;
        if (!isKindName(nodeName))
            continue;
        if (map.getObjectCount() >= map.limits.objects) {
            if (!fullReported)
                logMessage("ERROR: map file %s: the scene already holds %d objects; \"%s\" and "
                           "every further kind element are skipped!",
                           fileName.c_str(), map.limits.objects, nodeName.c_str());
            fullReported = true;
            continue;
        }
        loadKindElement(map, xml, nodeName);
        if (!standsOnEndTag(xml, nodeName))
            logMessage("ERROR: \"%s\" element in map file %s has no end tag; it took the rest "
                       "of the file!",
                       nodeName.c_str(), fileName.c_str());
    }
    // An empty file, or one that is not XML, would otherwise load without a word.
    if (!sawElement)
        logMessage("ERROR: Map file %s holds no XML element!", fileName.c_str());
}

} // namespace

void loadMap(GameMap& map, const core::stringc& fileName) {
    logDetail("Map %s loading started...", fileName.c_str());
    io::IXMLReader* xml = createSafeXmlReader(appContext.fileSystem, fileName);
    if (xml) {
        scanMap(map, xml, fileName);
        xml->drop();
    } else {
        // Without this line a missing file would read as a map that loaded empty.
        logMessage("ERROR: Map file %s could not be opened!", fileName.c_str());
    }
    logDetail("Map %s loaded.", fileName.c_str());
}
