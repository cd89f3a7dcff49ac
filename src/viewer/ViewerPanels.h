// The fixed interface: read-out panels, skin, the top button bar and the side speed controls.
#pragma once

// The distance and date panels with their read-outs, and the banner.
void buildReadoutPanels();

// The skin's default font, colours and the message box button text "Close".
void styleSkin();

// The eight buttons at the top left.
void buildButtonBar();

// The camera speed buttons on the left and the time speed buttons on the right.
void buildSideControls();
