// The places where the engine in use (1.8.5) differs from the one the viewer was designed on
// (1.3.1): each function gives the old call's effect with the new interface.
#pragma once

#include <irrlicht.h>

// Linear fog: the old bool "linear" argument became the fog type EFT_FOG_LINEAR.
void setLinearFog(irr::video::IVideoDriver* driver, irr::video::SColor color, irr::f32 start,
                  irr::f32 end, irr::f32 density);

// Mounts a ZIP archive (the old addZipFileArchive), with case-insensitive names and paths kept.
bool mountZipArchive(irr::io::IFileSystem* fileSystem, const char* fileName);

// The message box no longer follows EGDS_MESSAGE_BOX_WIDTH; its width is the text area plus two
// gaps and six pixels, the text area following the min/max text width sizes. Sets those so that
// the next message box is boxWidth wide (boxes narrower than their button stay button-wide).
void setMessageBoxWidth(irr::gui::IGUISkin* skin, irr::s32 boxWidth);

// The operating system's version, now a narrow string (the old wide getter is unsafe to call).
irr::core::stringc operatingSystemVersion(irr::IOSOperator* os);

// Total and available memory in megabytes; the engine now reports kibibytes. False when the
// engine cannot tell.
bool systemMemoryMegabytes(irr::IOSOperator* os, irr::u32& total, irr::u32& available);

// The skin colour that the old numbering called entry 15, the one after EGDC_TOOLTIP.
constexpr irr::gui::EGUI_DEFAULT_COLOR oldSkinColorEntry15 = irr::gui::EGDC_TOOLTIP_BACKGROUND;
