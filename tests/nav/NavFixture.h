// The started viewer of the viewer tests with helpers for navigation: where a body is drawn,
// clicks at points, and the catalogue number of a body.
#pragma once

#include "nav/ScreenView.h"
#include "viewer/ViewerFixture.h"

#include <irrlicht.h>

class NavTest : public ViewerTest {
  public:
    // The catalogue index of the body whose object has this name, or -1.
    static int bodyIndexOf(const char* objectName);

  protected:
    static int bodyIndex(const char* objectName) { return bodyIndexOf(objectName); }
    // Where the body's centre is drawn now.
    static ScreenPoint screenOf(const char* objectName);
    // Pixel distance of the body's centre from the middle of the window.
    static float offCentre(const char* objectName);
    // Puts the free camera at `position` looking at `target` and draws a frame.
    void place(const irr::core::vector3df& position, const irr::core::vector3df& target);
    // The pointer moves to (x, y) and a frame is drawn, then the left button goes down and up
    // there.
    void clickAt(irr::s32 x, irr::s32 y);
    // Press, move in steps to (x1, y1), release, without frames between.
    void dragFromTo(irr::s32 x0, irr::s32 y0, irr::s32 x1, irr::s32 y1);
    // Escape pressed and released.
    void escape() { pressKey(irr::KEY_ESCAPE); }
};
