// The fixed interface: read-out panels, skin, the top button bar and the side speed controls.
#pragma once

#include <irrlicht.h>

// The distance and date panels with their read-outs, and the banner.
void buildReadoutPanels();

// The skin's default font, colours and the message box button text "Close".
void styleSkin();

// The eight buttons at the top left, and the navigation's and the orbits' beside them.
void buildButtonBar();

// The camera speed buttons on the left and the time speed buttons on the right.
void buildSideControls();

// The panel button of a command of the table, with its caption, its id and, when asked, its help
// line as the tool tip.
irr::gui::IGUIButton* addCommandButton(const char* name, const irr::core::rect<irr::s32>& area,
                                       bool toolTip = false,
                                       irr::gui::IGUIElement* parent = nullptr);

// Gives the button the amber wash that marks it while pressed (an active speed, the pause).
void markWhenPressed(irr::gui::IGUIButton* button);

// Each frame: the push buttons (Labels, Orbits, Galaxy, SysInfo) pressed while what they switch
// is on, the camera speed button of the speed in force pressed, and the mouse look caption while
// mouse look is on.
void showSwitches();
