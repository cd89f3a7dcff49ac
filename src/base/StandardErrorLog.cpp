// Routing the engine's log lines to standard error.
#include "base/StandardErrorLog.h"

#include "base/Log.h"

#include <cstdio>

bool EngineLogToStandardError::OnEvent(const irr::SEvent& event) {
    if (event.EventType != irr::EET_LOG_TEXT_EVENT)
        return false;
    if (!takeEngineLogLine(event.LogEvent.Text, event.LogEvent.Level == irr::ELL_INFORMATION))
        fprintf(stderr, "%s\n", event.LogEvent.Text);
    return true;
}
