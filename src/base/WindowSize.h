// How large a window may be: no larger than the display it opens on, nor than the largest
// picture the renderers draw. A larger size asked for would end in a crash of the renderer
// (it sizes its buffers by the window) rather than in a window.
#pragma once

// The largest side a renderer here draws (software OpenGL's limit on its buffers).
constexpr int largestWindowSide = 16384;

struct WindowLimit {
    int width = largestWindowSide;
    int height = largestWindowSide;
};

// The display's size as the limit (each side also within largestWindowSide); false without a
// display to ask, the limit then only the renderers'.
bool displayWindowLimit(WindowLimit& limit);

// True when a width x height window fits the limit.
bool windowFits(int width, int height, const WindowLimit& limit);

// The size clamped to the limit side by side (1024x99999 on a 1920x1080 display: 1024x1080).
void fitWindow(int& width, int& height, const WindowLimit& limit);
