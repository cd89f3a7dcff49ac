// Forwarding of engine events to the viewer.
#include "app/GameEventReceiver.h"

#include "app/MainLoop.h"
#include "base/EngineDevice.h"
#include "base/Log.h"
#include "viewer/ViewerEvents.h"

bool GameEventReceiver::OnEvent(const irr::SEvent& event) {
    if (event.EventType == irr::EET_LOG_TEXT_EVENT &&
        takeEngineLogLine(event.LogEvent.Text,
                          event.LogEvent.Level == irr::ELL_INFORMATION || engineDeviceStarting()))
        return true;
    // Key and mouse events wake the frame pacing to full rate.
    if (event.EventType == irr::EET_KEY_INPUT_EVENT ||
        event.EventType == irr::EET_MOUSE_INPUT_EVENT)
        noteUserInput();
    return handleViewerEvent(event);
}
