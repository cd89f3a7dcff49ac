// Screenshots: JPEG files in the working directory, named from the real time and a random number.
#pragma once

#include "shell/AppContext.h"

#include <irrlicht.h>

// The Screenshot command: the frame being drawn is captured once it is complete (finishFrame).
void requestScreenshot();

// The file name: directory, one '/', real time, '-', a four-digit number from the random draw
// (draw mod 9000 + 1000), ".jpg".
irr::core::stringc makeScreenshotName(const irr::core::stringc& directory, irr::u32 realTime,
                                      int randomDraw);

// Builds the name into `fileName`, captures the drawn frame and writes it with the configured
// JPEG quality; true when the file was written.
bool saveScreenshot(AppContext& context, irr::core::stringc& fileName);

// Writes an image as the screenshot file; true when the engine wrote it.
bool writeScreenshotImage(AppContext& context, irr::video::IImage* image,
                          const irr::core::stringc& fileName);

// The report: "Screenshot successfuly saved to\n" or "Error saving screenshot to\n", then the name.
irr::core::stringw screenshotReport(bool saved, const irr::core::stringc& fileName);
