// Forwarding of engine events to the viewer.
#include "shell/GameEventReceiver.h"

#include "viewer/ViewerEvents.h"

bool GameEventReceiver::OnEvent(const irr::SEvent& event) {
    return handleViewerEvent(event);
}
