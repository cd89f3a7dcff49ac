// A frame with no looks of its own whose children draw with some of the skin's colours replaced,
// so that one list can read differently from the rest of the interface without a second skin.
#pragma once

#include <irrlicht.h>

#include <utility>
#include <vector>

class SkinColourScope : public irr::gui::IGUIElement {
  public:
    SkinColourScope(irr::gui::IGUIEnvironment* environment, irr::gui::IGUIElement* parent,
                    const irr::core::rect<irr::s32>& area);

    // The colour `which` has while the children draw.
    void setColour(irr::gui::EGUI_DEFAULT_COLOR which, irr::video::SColor colour);

    void draw() override;

  private:
    std::vector<std::pair<irr::gui::EGUI_DEFAULT_COLOR, irr::video::SColor>> colours;
};
