// Screenshots: JPEG files in the user's pictures folder, named by the simulated date and time.
#pragma once

#include "base/AppContext.h"

#include <irrlicht.h>

// The Screenshot command: the frame being drawn is captured once it is complete (finishFrame).
void requestScreenshot();

// Creates the folder when missing, claims a new file named after the date read-out (its path
// goes into `fileName`), captures the drawn frame and writes it with the configured JPEG
// quality; true when the file was written. A failed picture leaves no file behind.
bool saveScreenshot(AppContext& context, irr::core::stringc& fileName);

// Writes an image as the screenshot file; true when the engine wrote it.
bool writeScreenshotImage(AppContext& context, irr::video::IImage* image,
                          const irr::core::stringc& fileName);

// The report: "Screenshot successfuly saved to\n" or "Error saving screenshot to\n", then the name.
irr::core::stringw screenshotReport(bool saved, const irr::core::stringc& fileName);
