// The video mode table of the Options dialog.
#include "viewer/VideoModeTable.h"

#include <algorithm>
#include <cstdio>

using namespace irr;

namespace {

bool sameMode(const VideoModeRecord& a, const VideoModeRecord& b) {
    return a.width == b.width && a.height == b.height && a.depth == b.depth;
}

} // namespace

std::vector<VideoModeRecord> deviceVideoModes(IrrlichtDevice* device) {
    std::vector<VideoModeRecord> modes;
    video::IVideoModeList* list = device ? device->getVideoModeList() : nullptr;
    if (!list)
        return modes;
    for (s32 i = 0; i < list->getVideoModeCount(); ++i) {
        core::dimension2d<u32> size = list->getVideoModeResolution(i);
        modes.push_back({static_cast<s32>(size.Width), static_cast<s32>(size.Height),
                         list->getVideoModeDepth(i)});
    }
    return modes;
}

std::vector<VideoModeRecord> withUsualWindowSizes(const std::vector<VideoModeRecord>& offered,
                                                  const VideoModeRecord& desktop) {
    static const int usual[][2] = {{800, 600},   {1024, 768}, {1280, 720}, {1280, 800},
                                   {1280, 1024}, {1366, 768}, {1440, 900}, {1600, 900},
                                   {1680, 1050}, {1920, 1080}};
    std::vector<VideoModeRecord> modes = offered;
    for (const auto& size : usual) {
        const VideoModeRecord mode{size[0], size[1], desktop.depth};
        const bool fits = mode.width <= desktop.width && mode.height <= desktop.height;
        const bool listed = std::any_of(modes.begin(), modes.end(), [&](const VideoModeRecord& m) {
            return sameMode(m, mode);
        });
        if (fits && !listed)
            modes.push_back(mode);
    }
    return modes;
}

VideoModeRecord desktopMode(IrrlichtDevice* device) {
    video::IVideoModeList* list = device ? device->getVideoModeList() : nullptr;
    if (!list)
        return {0, 0, 0};
    const core::dimension2d<u32> size = list->getDesktopResolution();
    return {static_cast<s32>(size.Width), static_cast<s32>(size.Height), list->getDesktopDepth()};
}

int fillVideoModeTable(const std::vector<VideoModeRecord>& offered,
                       const VideoModeRecord& configured, const VideoModeRecord& running) {
    int count = 0;
    int selected = 0;
    for (const VideoModeRecord& mode : offered) {
        if (count == maxVideoModes)
            break;
        if (mode.width < 800 || mode.height < 600 || mode.depth < 16)
            continue;
        if (sameMode(mode, configured))
            selected = count;
        videoModes[count++] = mode;
    }
    // Some displays (a virtual X server, the NULL device) report no modes: offer the one in use.
    if (count == 0)
        videoModes[count++] = running;
    videoModeCount = count;
    return selected;
}

core::stringw videoModeText(const VideoModeRecord& mode) {
    char text[64];
    snprintf(text, sizeof(text), "%d x %d x %d", mode.width, mode.height, mode.depth);
    return core::stringw(text);
}
