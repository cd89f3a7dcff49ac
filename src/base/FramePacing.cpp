// The frame pacing decision.
#include "base/FramePacing.h"

#include <algorithm>

namespace {

double foregroundInterval(const PacingInput& in) {
    const double fullRate = in.maxFps ? 1.0 / in.maxFps : 0.0;
    if (in.busy || in.sinceInput < quietAfterSeconds)
        return fullRate;
    if (in.clockRate == 0.0 && in.motion < idleFps)
        return stillInterval;
    // One pixel of motion per frame at most; below the idle rate the read-out still moves.
    double fps = std::max(in.motion, idleFps);
    if (in.maxFps && fps >= in.maxFps)
        return fullRate;
    return 1.0 / fps;
}

} // namespace

double frameInterval(const PacingInput& in) {
    if (!in.windowShown)
        return noFrame;
    const double interval = foregroundInterval(in);
    return in.inBackground ? std::max(interval, backgroundInterval) : interval;
}
