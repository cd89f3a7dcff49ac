// The System Information window, the Help box and the object description box.
#pragma once

class GameObject;

// Opens the System Information window, or closes it when it is open.
void toggleSystemInformation();
// Closes it when it is open (Escape).
void closeSystemInformation();

// Shows the description under the key "GUI_Help", when it has a text.
void showHelp();

// Shows the description of the object under the cursor, when it has a text.
void showObjectDescription();

// Shows the description of this object, when it has a text.
void showDescriptionOf(const GameObject* object);
