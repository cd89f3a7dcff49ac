// The description table: loading from the description file and look-up by key.
#include "map/MapDescriptions.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "map/SafeXml.h"
#include "map/XmlBlock.h"

using namespace irr;

MapDescriptions::MapDescriptions() : count(0) {
    for (MapDescription& item : items)
        item.keyCount = 0;
}

void MapDescriptions::clear() {
    for (MapDescription& item : items) {
        item.keyCount = 0;
        for (core::stringc& key : item.keys)
            key = "";
        item.title = "";
        item.text = "";
        item.designations.clear();
    }
    count = 0;
}

void MapDescriptions::loadDescriptions(const core::stringc& fileName) {
    logDetail("Map description %s loading started...", fileName.c_str());
    io::IXMLReader* xml = createSafeXmlReader(appContext.fileSystem, fileName);
    clear();
    if (xml) {
        bool tooManyItems = false;
        bool tooManyKeys = false;
        bool tooManyDesignations = false;
        core::stringc nodeName;
        while (nextBlockNode(xml, nullptr, nodeName)) {
            if (xml->getNodeType() != io::EXN_ELEMENT || !sameName(nodeName, "item"))
                continue;
            if (count < maxDescriptionItems) {
                readItem(xml, items[count], fileName, tooManyKeys, tooManyDesignations);
                ++count;
            } else {
                // The item is still read to its end, so that its contents do not count as items.
                MapDescription overflow;
                readItem(xml, overflow, fileName, tooManyKeys, tooManyDesignations);
                if (!tooManyItems)
                    logMessage("ERROR: description file %s has more than %d items; the rest "
                               "are ignored!",
                               fileName.c_str(), maxDescriptionItems);
                tooManyItems = true;
            }
        }
        xml->drop();
    } else {
        logMessage("ERROR: Description file %s could not be opened!", fileName.c_str());
    }
    logDetail("Map description loaded.");
}

namespace {

void addDesignation(MapDescription& item, const core::stringc& designation,
                    const core::stringc& fileName, bool& tooMany) {
    if (item.designations.size() < maxDescriptionDesignations) {
        item.designations.push_back(designation);
        return;
    }
    if (!tooMany)
        logMessage("ERROR: description file %s has an item with more than %d designations; "
                   "\"%s\" and the further ones are ignored!",
                   fileName.c_str(), static_cast<int>(maxDescriptionDesignations),
                   designation.c_str());
    tooMany = true;
}

} // namespace

void MapDescriptions::readItem(io::IXMLReader* xml, MapDescription& item,
                               const core::stringc& fileName, bool& tooManyKeys,
                               bool& tooManyDesignations) {
    item.keyCount = 0;
    item.designations.clear();
    core::stringc nodeName;
    while (nextBlockNode(xml, "item", nodeName)) {
        if (xml->getNodeType() == io::EXN_TEXT) {
            item.text = narrowText(xml->getNodeData());
        } else if (sameName(nodeName, "title")) {
            item.title = readTextAttribute(xml, L"value");
        } else if (sameName(nodeName, "key")) {
            core::stringc key = readTextAttribute(xml, L"value");
            if (item.keyCount < maxDescriptionKeys) {
                item.keys[item.keyCount++] = key;
            } else {
                if (!tooManyKeys)
                    logMessage("ERROR: description file %s has an item with more than %d keys; "
                               "key \"%s\" and the further ones are ignored!",
                               fileName.c_str(), maxDescriptionKeys, key.c_str());
                tooManyKeys = true;
            }
        } else if (sameName(nodeName, "designation")) {
            addDesignation(item, readTextAttribute(xml, L"value"), fileName, tooManyDesignations);
        }
    }
}

void MapDescriptions::lookupDescription(core::stringc key, core::stringc& title,
                                        core::stringc& text) const {
    for (s32 i = 0; i < count; ++i) {
        for (s32 k = 0; k < items[i].keyCount; ++k) {
            if (items[i].keys[k] == key) {
                title = items[i].title;
                text = items[i].text;
                return;
            }
        }
    }
    title = "";
    text = "";
}
