// The command table: one command per key, buttons found by their ids, and the key lists written
// from it for Help and the manual page.
#include "viewer/Commands.h"
#include "nav/CameraRig.h"
#include "viewer/CommandHelp.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

using namespace irr;

namespace {

SEvent::SKeyInput keyOf(const KeyChord& chord) {
    SEvent::SKeyInput key{};
    key.Key = chord.key;
    key.Char = chord.character;
    key.Control = chord.modifier == KeyModifier::control;
    key.PressedDown = true;
    return key;
}

} // namespace

TEST(CommandTable, EveryKeyRunsTheCommandThatListsItAndNamesAndButtonsAreUnique) {
    std::set<std::string> names;
    for (int i = 0; i < commandCount(); ++i) {
        const Command& command = commandTable()[i];
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(names.insert(command.name).second);
        EXPECT_EQ(commandNamed(command.name), &command);
        for (const KeyChord& chord : command.keys) {
            if (chord.key != KEY_KEY_CODES_COUNT || chord.character != 0) {
                EXPECT_EQ(commandOfKey(keyOf(chord)), &command) << chord.key;
            }
        }
        const s32 id = commandButtonId(command.name);
        EXPECT_EQ(id < 0, command.button == nullptr);
        if (command.button) {
            EXPECT_EQ(commandOfButton(id), &command);
        }
        EXPECT_NE(helpKeyList().find(commandTrigger(command)), std::wstring::npos);
    }
    EXPECT_EQ(commandNamed("no.such"), nullptr);
    EXPECT_FALSE(runCommand("no.such"));
    EXPECT_EQ(commandOfButton(-1), nullptr);
}

TEST(CommandTable, ModifiersAndTypedCharactersDecide) {
    struct Case {
        EKEY_CODE key;
        wchar_t character;
        bool control;
        const char* command; // null: none
    } cases[] = {
        {KEY_KEY_G, L'g', false, "camera.goto"},   {KEY_KEY_G, L'g', true, nullptr},
        {KEY_KEY_F, L'f', true, "find.open"},      {KEY_KEY_F, L'f', false, "camera.fit"},
        {KEY_OEM_2, L'/', false, "find.open"},     {KEY_KEY_7, L'/', false, "find.open"},
        {KEY_KEY_3, L'3', true, "time.day"},       {KEY_KEY_Q, L'q', false, nullptr},
        {KEY_LEFT, 0, true, "time.dayback"},       {KEY_LEFT, 0, false, "camera.left"},
        {KEY_UP, 0, true, "time.siderealforward"}, {KEY_COMMA, L',', false, "time.slower"},
        {KEY_PERIOD, L'>', false, "time.faster"},
    };
    for (const Case& c : cases) {
        SEvent::SKeyInput key{};
        key.Key = c.key;
        key.Char = c.character;
        key.Control = c.control;
        const Command* found = commandOfKey(key);
        EXPECT_EQ(found ? found->name : nullptr,
                  c.command ? commandNamed(c.command)->name : nullptr)
            << c.key << " " << c.control;
    }
}

TEST(CommandTable, LettingGoOfAKeyEndsItsMoveWithOrWithoutControl) {
    // Left held to fly, then Control pressed: Control+Left is the day step, yet letting go of
    // Left must still stop the flight.
    for (bool control : {false, true}) {
        cameraRig.mouseLook = true;
        pressMove(Move::left);
        ASSERT_TRUE(moveHeld(Move::left));
        SEvent::SKeyInput key{};
        key.Key = KEY_LEFT;
        key.Control = control;
        releaseKey(key);
        EXPECT_FALSE(moveHeld(Move::left)) << control;
    }
    cameraRig.mouseLook = false;
}

TEST(CommandTable, KeyNamesToolTipsAndTheManualList) {
    EXPECT_EQ(commandTrigger(*commandNamed("camera.goto")), L"Go to button, G");
    EXPECT_EQ(commandTrigger(*commandNamed("time.pause")), L"P");
    EXPECT_EQ(commandTrigger(*commandNamed("app.help")), L"Help button");
    EXPECT_EQ(commandTrigger(*commandNamed("camera.up")), L"Page Up");
    EXPECT_EQ(commandToolTip(*commandNamed("time.pause")), L"Pause or resume (key P)");
    EXPECT_EQ(commandToolTip(*commandNamed("find.open")),
              L"Find a body by name (keys /, Keypad /, Ctrl+F)");
    // Every line is a request of the list's own or plain text: none starts with a dot or an
    // apostrophe that the formatter would take as a request, and hyphens stay hyphens.
    std::istringstream lines(manualKeyList());
    std::string line;
    int paragraphs = 0;
    while (std::getline(lines, line)) {
        if (line == ".TP") {
            ++paragraphs;
            continue;
        }
        if (line.rfind(".B ", 0) == 0)
            continue;
        EXPECT_TRUE(line.empty() || (line[0] != '.' && line[0] != '\'')) << line;
        for (size_t at = line.find('-'); at != std::string::npos; at = line.find('-', at + 1))
            EXPECT_TRUE(at > 0 && line[at - 1] == '\\') << line;
    }
    EXPECT_EQ(paragraphs, static_cast<int>(helpLines().size()));
    // A group's rows are one line.
    EXPECT_NE(helpKeyList().find(L"\n1, 2, 3, 4, 5: Time runs 1 minute, "), std::wstring::npos);
}
