// The engine enumerator names that map files may use, each bound to the enumerator of the engine
// we build on. Map files were written for an older engine whose numbers differ (flags were
// ordinals there and are bit values here, the directional light type moved), so names are always
// mapped to enumerators here, never to numbers.
#pragma once

#include <irrlicht.h>

// Returned by the lookups for a name that is not in the table.
constexpr irr::s32 unknownEngineName = -1;

// Upper-cases the ASCII letters "a" to "z"; every other byte stays.
irr::core::stringc upperCaseName(irr::core::stringc name);

// Each lookup compares an already upper-cased name exactly with its table.
irr::s32 materialTypeFromUpperName(const irr::core::stringc& upperName);
irr::s32 materialFlagFromUpperName(const irr::core::stringc& upperName);
irr::s32 lightTypeFromUpperName(const irr::core::stringc& upperName);

// Upper-cases `name` and looks it up; a name not in the table logs
// "ERROR: Bad <what> name \"<NAME>\"" with the upper-cased name and gives unknownEngineName.
irr::s32 engineValueFromName(irr::core::stringc name,
                             irr::s32 (*lookup)(const irr::core::stringc& upperName),
                             const char* what);
