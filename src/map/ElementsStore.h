// The comets and asteroids a user added, kept in the user's data folder as the element lines they
// came in (elements.txt, any of the one-line formats, one body a line), with the map file of
// their scene objects made from them (elements.xml). Both are written to a temporary file that
// then replaces the old one, so that a failed write leaves the store as it was.
#pragma once

#include "map/ElementLines.h"

#include <string>
#include <vector>

std::string elementStoreFile(const std::string& folder);    // <folder>/elements.txt
std::string storedBodiesMapFile(const std::string& folder); // <folder>/elements.xml

struct StoreChange {
    size_t added = 0, replaced = 0, removed = 0, stored = 0;
};

// Adds bodies to the store in `folder` (made when missing): a stored body of the same designation
// is replaced by the new one. A stored line that no longer reads is kept as it is. False with the
// reason in `why` when the store could not be read or written.
bool addToElementStore(const std::string& folder, const std::vector<ImportedBody>& bodies,
                       StoreChange& change, std::string& why);
// Takes away the stored bodies whose name or designation is `which`.
bool removeFromElementStore(const std::string& folder, const std::string& which,
                            StoreChange& change, std::string& why);

// The map text of the bodies' scene objects: each a carrier on its orbit and a sphere on it,
// sized from its magnitude, a comet with its coma and tail.
std::string storedBodiesMap(const std::vector<ImportedBody>& bodies);
