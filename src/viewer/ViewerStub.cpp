// Placeholder viewer until the interface is built: no scene, nothing consumed.
#include "viewer/Viewer.h"
#include "viewer/ViewerEvents.h"

void buildViewer() {}
bool updateFrame() { return true; }
void releaseDescriptions() {}
bool handleViewerEvent(const irr::SEvent&) { return false; }
