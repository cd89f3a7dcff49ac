// The navigation's drawing over the scene: body labels with the hovered body's tag beside the
// pointer, the selection marker, the hover outline and short hints. An interface element that is
// never hit by the pointer, so every click through it reaches the scene or the element below.
#pragma once

#include <irrlicht.h>

class NavOverlay : public irr::gui::IGUIElement {
  public:
    NavOverlay(irr::gui::IGUIEnvironment* environment, irr::gui::IGUIElement* parent, irr::s32 id);
    void draw() override;
    bool isPointInside(const irr::core::position2d<irr::s32>& point) const override;

  private:
    irr::u32 lastDrawMs;
};

// Adds the overlay over the panels built so far.
void addNavOverlay();
