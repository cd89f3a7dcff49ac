// Frame capture. The engine's own createScreenShot reads the OpenGL front buffer, which software
// OpenGL (Mesa) returns black; reading the back buffer before the swap gives the drawn frame.
#include "viewer/FrameCapture.h"

#include "base/Log.h"

#include <GL/gl.h>

#include <cstring>
#include <vector>

using namespace irr;

namespace {

video::IImage* readOpenGLBackBuffer(video::IVideoDriver* driver) {
    const core::dimension2d<u32> size = driver->getCurrentRenderTargetSize();
    if (size.Width == 0 || size.Height == 0)
        return nullptr;
    const u32 rowBytes = size.Width * 3;
    std::vector<u8> pixels(static_cast<size_t>(rowBytes) * size.Height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height), GL_RGB,
                 GL_UNSIGNED_BYTE, pixels.data());
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        logMessage("ERROR: Reading the drawn frame failed (OpenGL error 0x%x).",
                   static_cast<unsigned>(error));
        return nullptr;
    }
    video::IImage* image = driver->createImage(video::ECF_R8G8B8, size);
    if (!image)
        return nullptr;
    u8* target = static_cast<u8*>(image->lock());
    const u32 pitch = image->getPitch();
    // OpenGL's rows run bottom to top.
    for (u32 y = 0; y < size.Height; ++y)
        memcpy(target + y * pitch, pixels.data() + (size.Height - 1 - y) * rowBytes, rowBytes);
    image->unlock();
    return image;
}

} // namespace

video::IImage* captureDrawnFrame(video::IVideoDriver* driver) {
    if (driver->getDriverType() == video::EDT_OPENGL)
        return readOpenGLBackBuffer(driver);
    return driver->createScreenShot();
}
