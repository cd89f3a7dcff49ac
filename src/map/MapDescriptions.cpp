// The description table. (Loading is being written; until then the table stays empty.)
#include "map/MapDescriptions.h"

MapDescriptions::MapDescriptions() : count(0) {
    for (MapDescription& item : items)
        item.keyCount = 0;
}

void MapDescriptions::loadDescriptions(const irr::core::stringc&) {}

void MapDescriptions::lookupDescription(irr::core::stringc key, irr::core::stringc& title,
                                        irr::core::stringc& text) const {
    for (irr::s32 i = 0; i < count; ++i) {
        for (irr::s32 k = 0; k < items[i].keyCount; ++k) {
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
