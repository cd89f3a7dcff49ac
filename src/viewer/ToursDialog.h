// The Tours window: the tours the data folder ships (tours/*.tour), each by its title, and the
// one chosen played.
#pragma once

#include <irrlicht.h>

#include <string>

// The title of a tour: its first comment line up to a colon, or `fallback` without one.
std::string tourTitle(const std::string& text, const std::string& fallback);

// Opens the modal window listing the shipped tours.
void openToursDialog();

// Every GUI event of a control of the Tours window: Play (or a double click) plays the chosen
// tour, Cancel closes.
void handleToursEvent(const irr::SEvent& event);
