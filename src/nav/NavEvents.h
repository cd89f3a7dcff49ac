// The navigation's share of the viewer's event handling: the mouse on the scene (press, click,
// drag, wheel) and the Find field's events. Keys reach the navigation through the viewer's
// command table.
#pragma once

#include <irrlicht.h>

class GameObject;

// What became of an event offered to the navigation.
enum class NavAnswer {
    notMine,  // the viewer's handler goes on with it
    consumed, // used; the handler returns true
    passedOn, // not a command: the handler returns false at once (the engine passes it on)
};

struct MouseAnswer {
    NavAnswer answer = NavAnswer::notMine;
    // A click on a body: its map object, whose description the viewer shows; else null.
    GameObject* clicked = nullptr;
};

// GUI events of the Find field's panel.
NavAnswer handleNavigationGui(const irr::SEvent& event);

// Mouse events when no dialog is open. Any press or wheel ends a flight first.
MouseAnswer handleNavigationMouse(const irr::SEvent::SMouseInput& mouse);
