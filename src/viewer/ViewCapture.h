// The view now as a view text, and a view text put back in force: the moment and rate, the
// layout and overlays, the camera and the field of view.
#pragma once

#include "record/ViewText.h"

#include <string>
#include <vector>

// The view shown now.
ViewText capturedView();

// Puts the view in force (the camera at the next frame, once the bodies stand at its moment).
// A body name no body has is told with its column and that camera left as it is.
std::vector<ViewTextProblem> restoreView(const ViewText& view);

// True for a --view value that names a picture (.png, .jpg or .jpeg) rather than a view text.
bool isViewPicturePath(const std::string& text);

// Reads a view text, or the view text a picture of the program carries (a PNG's text chunk, a
// JPEG's comment),
// and puts it in force. Each problem is logged naming the text or file and the column; the parts
// that were right are used. False when nothing could be used.
bool restoreViewFrom(const std::string& textOrPicture);

// "Copy view": the view text to the clipboard and the log (standard output).
void copyViewToClipboard();
// Ctrl+V: a view text from the clipboard put in force; a hint says what was wrong with it.
void pasteViewFromClipboard();
