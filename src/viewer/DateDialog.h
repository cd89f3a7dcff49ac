// The date dialog (key T or the date button): one line of text that takes the date parser's
// dates and sets the clock to it; a bad entry is explained in the dialog and changes nothing.
#pragma once

#include <irrlicht.h>

// Opens the modal dialog with the shown date and time in the text field.
void openDateDialog();

// Every GUI event of a control of the date window.
void handleDateEvent(const irr::SEvent& event);
