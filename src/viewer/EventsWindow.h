// The Events window (E and the Events button): the events around the date shown, of the kinds a
// filter chooses, each with its local date and time and a line saying what happens. The search
// runs a slice per frame, so the window answers while it fills; the event after the date shown
// is chosen at first. Enter, a double click or Watch shows the chosen event; Escape or Close
// closes the window.
#pragma once

#include <irrlicht.h>

// Opens the modal window and starts the search around the clock's moment.
void openEventsWindow();

// Every GUI event of a control of the window.
void handleEventsWindowEvent(const irr::SEvent& event);

// Once per frame: searches on for a few milliseconds and lists what was found.
void updateEventsWindow();

// True while the window is open and its search not finished: frames are needed.
bool eventsSearching();

// The rows listed now and the chosen one (-1: none), for tests.
int eventsListed();
int chosenEventRow();
