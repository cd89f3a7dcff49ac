// What the command line chooses for the start-up view: the Camera dialog's entries by title, and a
// picture of the finished start-up view.
#pragma once

#include <string>

// Position (from 1) of the listed description item with this title, compared without regard to
// letter case; 0 when none has it.
int listedPositionOfTitle(const std::string& title);

// Sets Look From and Look At as the Camera dialog would (an empty name leaves one unused); a Look
// At that names no body but a star or deep-sky object turns the camera to it as Go to does. False
// after a message on standard error that names the argument and lists the titles.
bool chooseCameraTitles(const std::string& lookFrom, const std::string& lookAt);

// Asks for a picture of the start-up view once the fade-in is over, written to `file` (PNG or
// JPEG by its extension); the program then ends.
void requestStartupPicture(const std::string& file);

// Called at the end of each drawn frame (finishFrame): takes the picture when it is due, then
// closes the device so that the main loop ends.
void takeStartupPictureWhenReady();

// Whether the asked-for picture was written.
bool startupPictureWritten();
