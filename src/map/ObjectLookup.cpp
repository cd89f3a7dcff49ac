// Kept object look-ups, the description table of the loaded maps and the list of described
// objects.
#include "map/ObjectLookup.h"

#include "base/AppContext.h"
#include "map/GameMap.h"
#include "map/MapDescriptions.h"

#include <cstring>
#include <map>
#include <string>

using namespace irr;

namespace {

std::map<std::string, GameObject*>& keptLookups() {
    static std::map<std::string, GameObject*> lookups;
    return lookups;
}

MapDescriptions* descriptionTable = nullptr;

} // namespace

void loadDescriptionTable(const char* file) {
    releaseDescriptionTable();
    descriptionTable = new MapDescriptions();
    descriptionTable->loadDescriptions(file);
}

void releaseDescriptionTable() {
    delete descriptionTable;
    descriptionTable = nullptr;
}

MapDescriptions* loadedDescriptions() {
    return descriptionTable;
}

GameObject* findObjectOnce(const core::stringc& name) {
    auto& lookups = keptLookups();
    std::string key(name.c_str(), name.size());
    auto found = lookups.find(key);
    if (found != lookups.end())
        return found->second;
    GameObject* object = appContext.map ? appContext.map->findObject(name) : nullptr;
    lookups[key] = object;
    return object;
}

void forgetObjectLookups() {
    keptLookups().clear();
}

bool isListedDescription(const MapDescription& item) {
    return item.title != "Help" && item.title != "Milky Way";
}

const MapDescription* listedDescription(s32 position) {
    if (!descriptionTable || position < 1)
        return nullptr;
    s32 listed = 0;
    for (s32 i = 0; i < descriptionTable->count; ++i) {
        const MapDescription& item = descriptionTable->items[i];
        if (isListedDescription(item) && ++listed == position)
            return &item;
    }
    return nullptr;
}

GameObject* listedObject(s32 position) {
    const MapDescription* item = listedDescription(position);
    if (!item || item->keyCount < 1)
        return nullptr;
    return findObjectOnce(item->keys[0]);
}

core::stringw widenText(const core::stringc& text) {
    core::stringw wide;
    wide.reserve(text.size() + 1);
    for (u32 i = 0; i < text.size(); ++i)
        wide.append(static_cast<wchar_t>(static_cast<unsigned char>(text[i])));
    return wide;
}
