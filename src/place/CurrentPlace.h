// The place the observer stands at in this run, if any, and the local time that goes with it.
#pragma once

#include "place/Place.h"

#include <string>

// True once a place was chosen.
bool hasPlace();

// The chosen place (a default Place when there is none).
const Place& currentPlace();

// Stands the observer at `place` and takes local time from its zone (the machine's for
// coordinates on the Earth). False, with nothing changed, when its zone cannot be used.
bool choosePlace(const Place& place);

// Back to no place and the machine's zone.
void clearPlace();

// Chooses the place a settings file keeps (placeText's word); an empty word means none. A word
// that is no place keeps no place, after an "ERROR: " line naming it and `fileName`.
void chooseRememberedPlace(const std::string& word, const char* fileName);

// The chosen place as the settings file keeps it: placeText, or empty for none.
std::string rememberedPlace();
