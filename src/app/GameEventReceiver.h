// The program's engine event receiver: hands every event to the viewer's handler.
#pragma once

#include <irrlicht.h>

class GameEventReceiver : public irr::IEventReceiver {
  public:
    bool OnEvent(const irr::SEvent& event) override;
};
