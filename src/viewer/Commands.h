// The table of commands: every user action once, with a stable name ("time.pause",
// "camera.home", "view.orbits", ...), its keys, its panel button if any and its one-line help.
// Key handling, the buttons, the Help window's key list and the man page's key list all come from
// it. Adding a key command is one row here plus its function.
#pragma once

#include <irrlicht.h>

// Whether a key counts with Control held: with or without it, only without, or only with.
enum class KeyModifier { any, none, control };

struct KeyChord {
    irr::EKEY_CODE key = irr::KEY_KEY_CODES_COUNT; // KEY_KEY_CODES_COUNT: no key
    KeyModifier modifier = KeyModifier::any;
    wchar_t character = 0; // when set, the typed character also matches (whatever the layout)
};

constexpr int keysPerCommand = 3;

struct Command {
    const char* name;
    KeyChord keys[keysPerCommand];
    const wchar_t* button; // caption of its panel button, or null
    const wchar_t* help;   // one line: Help, the man page and the button's tool tip
    void (*run)();
    void (*release)() = nullptr; // the key let go, or null
    // The key also goes on to the engine: Space, which the camera saw too when it turned mouse
    // look on, and which must not press a focused button.
    bool passOn = false;
    // Help and the manual list a run of rows with the same group as one line of this text.
    const wchar_t* group = nullptr;
};

// The whole table, in the order Help lists it.
const Command* commandTable();
int commandCount();

// The command of that name, or null.
const Command* commandNamed(const char* name);
// Runs the command of that name; false when there is none.
bool runCommand(const char* name);

// The command a key press stands for, or null.
const Command* commandOfKey(const irr::SEvent::SKeyInput& key);
// A key let go: the release of every command on that key, whatever the modifiers.
void releaseKey(const irr::SEvent::SKeyInput& key);
// The panel button of a command (a null button gives -1), and the command of a button id.
irr::s32 commandButtonId(const char* name);
const Command* commandOfButton(irr::s32 id);
