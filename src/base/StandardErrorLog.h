// The engine's log for the runs whose standard output carries data (--events, --print-positions):
// its lines go to standard error instead, and its information lines (what was loaded) only with
// --verbose, as a window's run keeps them off the terminal.
#pragma once

#include <irrlicht.h>

class EngineLogToStandardError : public irr::IEventReceiver {
  public:
    bool OnEvent(const irr::SEvent& event) override;
};
