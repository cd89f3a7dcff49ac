// The Camera dialog: the object the viewer camera rides along with and the one it aims at.
#pragma once

#include <irrlicht.h>

// The two lists while the dialog is open, else null.
extern irr::gui::IGUIListBox* lookFromList;
extern irr::gui::IGUIListBox* lookAtList;

// Opens the modal dialog with both lists showing the current choices.
void openCameraDialog();

// Every GUI event of a control of the Camera window.
void handleCameraEvent(const irr::SEvent& event);
