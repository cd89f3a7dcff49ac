// The engine-version adaptations of the viewer.
#include "base/EngineAdaptation.h"

using namespace irr;

void setLinearFog(video::IVideoDriver* driver, video::SColor color, f32 start, f32 end,
                  f32 density) {
    driver->setFog(color, video::EFT_FOG_LINEAR, start, end, density, false, false);
}

bool mountZipArchive(io::IFileSystem* fileSystem, const char* fileName) {
    return fileSystem->addFileArchive(fileName, true, false);
}

void setMessageBoxWidth(gui::IGUISkin* skin, s32 boxWidth) {
    // Measured: box width = text area + 2 x EGDS_MESSAGE_BOX_GAP_SPACE + 6 (the static text's
    // own margin). Fixing min and max to the same value makes the text area exactly that wide.
    s32 textArea = boxWidth - 2 * skin->getSize(gui::EGDS_MESSAGE_BOX_GAP_SPACE) - 6;
    if (textArea < 1)
        textArea = 1;
    skin->setSize(gui::EGDS_MESSAGE_BOX_MIN_TEXT_WIDTH, textArea);
    skin->setSize(gui::EGDS_MESSAGE_BOX_MAX_TEXT_WIDTH, textArea);
    // Kept for engines that still read it.
    skin->setSize(gui::EGDS_MESSAGE_BOX_WIDTH, boxWidth);
}

core::stringc operatingSystemVersion(IOSOperator* os) {
    return os ? os->getOperatingSystemVersion() : core::stringc();
}

bool systemMemoryMegabytes(IOSOperator* os, u32& total, u32& available) {
    u32 totalKiB = 0;
    u32 availableKiB = 0;
    if (!os || !os->getSystemMemory(&totalKiB, &availableKiB))
        return false;
    total = totalKiB / 1024;
    available = availableKiB / 1024;
    return true;
}
