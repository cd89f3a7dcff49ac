// The Options dialog: display settings from "config.dat", saved back on "SAVE".
#pragma once

#include <irrlicht.h>

// Reads "config.dat" anew and opens the modal dialog with its values.
void openOptionsDialog();

// Every GUI event of a control of the Options window.
void handleOptionsEvent(const irr::SEvent& event);
