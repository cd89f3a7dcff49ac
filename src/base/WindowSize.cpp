// The display's size from X and the fitting of a window size to it.
#include "base/WindowSize.h"

#include <X11/Xlib.h>

#include <algorithm>

bool displayWindowLimit(WindowLimit& limit) {
    limit = WindowLimit();
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    limit.width = std::min(DisplayWidth(display, screen), largestWindowSide);
    limit.height = std::min(DisplayHeight(display, screen), largestWindowSide);
    XCloseDisplay(display);
    return true;
}

bool windowFits(int width, int height, const WindowLimit& limit) {
    return width <= limit.width && height <= limit.height;
}

void fitWindow(int& width, int& height, const WindowLimit& limit) {
    width = std::min(width, limit.width);
    height = std::min(height, limit.height);
}
