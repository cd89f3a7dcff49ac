// Map object look-ups by name for the things followed every frame, the description table of the
// loaded maps, and the description items that are listed (every item but "Help" and "Milky Way").
#pragma once

#include <irrlicht.h>

class GameObject;
class MapDescriptions;
struct MapDescription;

// Reads the description table from `file` (replacing any earlier one); a missing or bad file
// leaves an empty table, as the reader reports.
void loadDescriptionTable(const char* file);
// Frees the table (at shutdown, and before a new start-up).
void releaseDescriptionTable();
// The table, or null before it is loaded.
MapDescriptions* loadedDescriptions();

// The map object with this name. Object names do not change after loading, so the first look-up
// of a name is kept: a missing object is reported once, not on every frame.
GameObject* findObjectOnce(const irr::core::stringc& name);

// Forgets the kept look-ups (a new map was loaded).
void forgetObjectLookups();

// False for the items titled exactly "Help" or "Milky Way", which get no label and no entry in
// the camera lists.
bool isListedDescription(const MapDescription& item);

// The n-th listed description item (n from 1), or null when there are fewer.
const MapDescription* listedDescription(irr::s32 position);

// The map object of the n-th listed item (found by its first key), or null.
GameObject* listedObject(irr::s32 position);

// Narrow text widened byte by byte; bytes above 127 become the Latin-1 characters of that code.
irr::core::stringw widenText(const irr::core::stringc& text);
