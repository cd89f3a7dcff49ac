// Key names and the key lists written from the command table.
#include "viewer/CommandHelp.h"

#include <cwchar>

using namespace irr;

namespace {

struct KeyName {
    EKEY_CODE key;
    const wchar_t* name;
};

const KeyName namedKeys[] = {
    {KEY_ESCAPE, L"Escape"}, {KEY_SPACE, L"Space"},    {KEY_UP, L"Up"},
    {KEY_DOWN, L"Down"},     {KEY_LEFT, L"Left"},      {KEY_RIGHT, L"Right"},
    {KEY_PRIOR, L"Page Up"}, {KEY_NEXT, L"Page Down"}, {KEY_DIVIDE, L"Keypad /"},
};

std::wstring keyName(EKEY_CODE key) {
    for (const KeyName& named : namedKeys)
        if (named.key == key)
            return named.name;
    if ((key >= KEY_KEY_0 && key <= KEY_KEY_9) || (key >= KEY_KEY_A && key <= KEY_KEY_Z))
        return std::wstring(1, static_cast<wchar_t>(key));
    return L"?";
}

bool isKey(const KeyChord& chord) {
    return chord.character != 0 || chord.key != KEY_KEY_CODES_COUNT;
}

std::wstring keysOf(const Command& command) {
    std::wstring text;
    for (const KeyChord& chord : command.keys) {
        if (!isKey(chord))
            continue;
        if (!text.empty())
            text += L", ";
        text += keyChordName(chord);
    }
    return text;
}

// The manual's text is UTF-8; every name and help line here is plain ASCII.
std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// man(7) takes a line starting with a dot or an apostrophe as a request, and a backslash as an
// escape.
std::string roffText(const std::wstring& text) {
    std::string out;
    for (char c : narrow(text)) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

} // namespace

std::wstring keyChordName(const KeyChord& chord) {
    // Named where the bare character would read as the lists' own punctuation.
    if (chord.character == L',')
        return L"Comma";
    if (chord.character == L'.')
        return L"Period";
    if (chord.character != 0)
        return std::wstring(1, chord.character);
    const std::wstring name = keyName(chord.key);
    return chord.modifier == KeyModifier::control ? L"Ctrl+" + name : name;
}

std::wstring commandTrigger(const Command& command) {
    const std::wstring keys = keysOf(command);
    if (!command.button || keys == command.button)
        return keys;
    const std::wstring button = std::wstring(command.button) + L" button";
    return keys.empty() ? button : button + L", " + keys;
}

std::wstring commandToolTip(const Command& command) {
    const std::wstring keys = keysOf(command);
    if (keys.empty())
        return command.help;
    const bool several = keys.find(L',') != std::wstring::npos;
    return std::wstring(command.help) + (several ? L" (keys " : L" (key ") + keys + L")";
}

std::vector<HelpLine> helpLines() {
    std::vector<HelpLine> lines;
    const Command* table = commandTable();
    for (int i = 0; i < commandCount(); ++i) {
        const Command& command = table[i];
        const bool sameGroup = i > 0 && command.group && table[i - 1].group &&
                               std::wcscmp(command.group, table[i - 1].group) == 0;
        if (sameGroup) {
            lines.back().trigger += L", " + commandTrigger(command);
            continue;
        }
        lines.push_back({commandTrigger(command), command.group ? command.group : command.help});
    }
    return lines;
}

std::wstring helpKeyList() {
    std::wstring text;
    for (const HelpLine& line : helpLines())
        text += line.trigger + L": " + line.text + L"\n";
    return text;
}

std::string manualKeyList() {
    std::string text;
    for (const HelpLine& line : helpLines())
        text += ".TP\n.B " + roffText(line.trigger) + "\n" + roffText(line.text) + "\n";
    return text;
}
