// Navigation helpers of the viewer tests.
#include "nav/NavFixture.h"
#include "nav/CameraRig.h"

#include "base/AppContext.h"
#include "map/GameObject.h"
#include "nav/BodyCatalog.h"
#include "nav/NavState.h"
#include "support/UserInput.h"
#include "viewer/ViewerState.h"

#include <cmath>

using namespace irr;

int NavTest::bodyIndexOf(const char* objectName) {
    for (int i = 0; i < static_cast<int>(bodies().size()); ++i)
        if (bodies()[i].object->name == objectName)
            return i;
    return -1;
}

ScreenPoint NavTest::screenOf(const char* objectName) {
    const int index = bodyIndex(objectName);
    return index < 0 ? ScreenPoint() : projectPoint(currentView(), bodyCentre(bodies()[index]));
}

float NavTest::offCentre(const char* objectName) {
    const ScreenPoint point = screenOf(objectName);
    const core::dimension2d<u32> screen = appContext.driver->getScreenSize();
    return std::hypot(point.x - screen.Width / 2.0f, point.y - screen.Height / 2.0f);
}

void NavTest::place(const core::vector3df& position, const core::vector3df& target) {
    nav.mode = CameraMode::free; // no longer following the Sun of the home view
    cameraRig.viewerCamera->setPosition(position);
    cameraRig.viewerCamera->updateAbsolutePosition();
    cameraRig.viewerCamera->setTarget(target);
    frame();
}

void NavTest::clickAt(s32 x, s32 y) {
    const core::position2d<s32> at(x, y);
    appContext.cursorControl->setPosition(at);
    postMouse(EMIE_MOUSE_MOVED, at);
    frame();
    postMouse(EMIE_LMOUSE_PRESSED_DOWN, at);
    postMouse(EMIE_LMOUSE_LEFT_UP, at);
}

void NavTest::dragFromTo(s32 x0, s32 y0, s32 x1, s32 y1) {
    postMouse(EMIE_LMOUSE_PRESSED_DOWN, core::position2d<s32>(x0, y0));
    for (int step = 1; step <= 10; ++step)
        postMouse(EMIE_MOUSE_MOVED,
                  core::position2d<s32>(x0 + (x1 - x0) * step / 10, y0 + (y1 - y0) * step / 10));
    postMouse(EMIE_LMOUSE_LEFT_UP, core::position2d<s32>(x1, y1));
}
