// The settings file reader and writer.
#include "base/ConfigFile.h"

#include "base/Log.h"
#include "base/VideoModes.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <unistd.h>

using namespace irr;

namespace {

constexpr size_t tokenBufferSize = 1024;

// Reads the next white-space-delimited token; false at the end of the file. A token longer than
// the buffer is cut to its first 1023 characters, the rest skipped and reported.
bool readToken(FILE* file, const char* fileName, char (&token)[tokenBufferSize]) {
    int c = fgetc(file);
    while (c != EOF && isspace(c))
        c = fgetc(file);
    size_t length = 0;
    bool cut = false;
    while (c != EOF && !isspace(c)) {
        if (length + 1 < tokenBufferSize)
            token[length++] = static_cast<char>(c);
        else
            cut = true;
        c = fgetc(file);
    }
    token[length] = '\0';
    if (cut)
        logMessage("ERROR: A token in \"%s\" is longer than %u characters and was cut.", fileName,
                   static_cast<unsigned>(tokenBufferSize - 1));
    return length > 0;
}

// Decimal reading with the file's rules: leading digits count, trailing characters are ignored,
// no digits read as 0. Values beyond the 32-bit range are saturated.
long long readInteger(const char* text) {
    errno = 0;
    long long value = strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return static_cast<long long>(INT_MAX) + 1;
    if (value < INT_MIN)
        return static_cast<long long>(INT_MIN) - 1;
    return value;
}

void applyDriverType(const char* value, AppContext& settings) {
    static const struct {
        const char* name;
        video::E_DRIVER_TYPE type;
    } drivers[] = {{"null", video::EDT_NULL},
                   {"software", video::EDT_SOFTWARE},
                   {"burningsvideo", video::EDT_BURNINGSVIDEO},
                   {"opengl", video::EDT_OPENGL},
                   {"direct3d9", video::EDT_DIRECT3D9}};
    for (const auto& driver : drivers) {
        if (strcmp(value, driver.name) == 0) {
            settings.driverType = driver.type;
            return;
        }
    }
    logMessage("ERROR: Unknown driver type used \"%s\"!", value);
}

void applySize(const char* value, s32& field, const char* message) {
    long long number = readInteger(value);
    if (number >= 1 && number <= INT_MAX)
        field = static_cast<s32>(number);
    else
        logMessage(message, value);
}

bool hasLeadingNumber(const char* text) {
    char* end = nullptr;
    strtoll(text, &end, 10);
    return end != text;
}

bool sameWord(const char* a, const char* b) {
    return strcasecmp(a, b) == 0;
}

// A yes/no value: a number as before (not 0 is yes; a number other than 0 or 1 is reported),
// or one of the words true/false, yes/no, on/off in any letter case. Any other word is reported
// and counts as no.
bool readSwitch(const char* keyword, const char* value) {
    if (hasLeadingNumber(value)) {
        const long long number = readInteger(value);
        if (number != 0 && number != 1)
            logMessage("ERROR: %s value \"%s\" is not 0 or 1; it counts as yes.", keyword, value);
        return number != 0;
    }
    static const char* const yesWords[] = {"true", "yes", "on"};
    static const char* const noWords[] = {"false", "no", "off"};
    for (const char* word : yesWords)
        if (sameWord(value, word))
            return true;
    for (const char* word : noWords)
        if (sameWord(value, word))
            return false;
    logMessage("ERROR: %s value \"%s\" is not a number or one of true/false, yes/no, on/off; "
               "it counts as no.",
               keyword, value);
    return false;
}

void applyFrameCap(const char* value, AppContext& settings) {
    long long number = readInteger(value);
    if (hasLeadingNumber(value) && number >= 0 && number <= 1000)
        settings.maxFps = static_cast<u32>(number);
    else
        logMessage("ERROR: maxfps value must be from 0 (no cap) to 1000 frames per second! Not "
                   "\"%s\".",
                   value);
}

// A time speed the clock can run at: finite and not zero (a pause is not remembered as a speed),
// at most a thousand years a second either way.
void applyTimeSpeed(const char* value, AppContext& settings) {
    char* end = nullptr;
    const double speed = strtod(value, &end);
    if (end != value && *end == '\0' && std::isfinite(speed) && speed != 0.0 &&
        std::fabs(speed) <= 3.15576e10)
        settings.view.timeSpeed = speed;
    else
        logMessage("ERROR: timespeed value must be a number of simulated seconds per real second, "
                   "not 0, at most 3.15576e10 either way! Not \"%s\".",
                   value);
}

void applyValue(int keyword, const char* value, AppContext& settings) {
    long long number = readInteger(value);
    switch (keyword) {
    case 0:
        applyDriverType(value, settings);
        break;
    case 1:
        applySize(value, settings.width, "ERROR: Width value cannot be \"%s\"!");
        break;
    case 2:
        applySize(value, settings.height, "ERROR: Height value cannot be \"%s\"!");
        break;
    case 3:
        if (number == 16 || number == 24 || number == 32)
            settings.bitsPerPixel = static_cast<u32>(number);
        else
            logMessage("ERROR: BitsPerPixel value can be 16, 24 or 32 only! Not \"%s\".", value);
        break;
    case 4:
        settings.fullscreen = readSwitch("fullscreen", value);
        break;
    case 5:
        settings.antialias = readSwitch("antialias", value);
        break;
    case 6:
        settings.vsync = readSwitch("vsync", value);
        break;
    case 7:
        settings.backgroundRendering = readSwitch("backgroundrendering", value);
        break;
    case 8:
        if (number >= 1 && number <= 100) {
            settings.screenshotQuality = static_cast<u32>(number);
        } else {
            logMessage("ERROR: ScreenshotQuality value must be in range from 1 to 100! Using "
                       "default value.");
            settings.screenshotQuality = 100;
        }
        break;
    case 9:
        applyFrameCap(value, settings);
        break;
    case 10:
        settings.view.labels = readSwitch("labels", value);
        break;
    case 11:
        settings.view.orbits = readSwitch("orbits", value);
        break;
    case 12:
        applyTimeSpeed(value, settings);
        break;
    case 13:
        settings.view.constellations = readSwitch("constellations", value);
        break;
    case 14:
        settings.shadows = readSwitch("shadows", value);
        break;
    case 15:
        settings.view.trueLayout = readSwitch("truelayout", value);
        break;
    case 16:
        settings.lightTime = readSwitch("lighttime", value);
        break;
    case 17:
        settings.view.place = value;
        break;
    }
}

const char* const keywords[] = {
    "drivertype",        "width",          "height",  "bitsperpixel",
    "fullscreen",        "antialias",      "vsync",   "backgroundrendering",
    "screenshotquality", "maxfps",         "labels",  "orbits",
    "timespeed",         "constellations", "shadows", "truelayout",
    "lighttime",         "place"};

int findKeyword(const char* token) {
    for (int i = 0; i < static_cast<int>(sizeof(keywords) / sizeof(keywords[0])); ++i)
        if (strcmp(token, keywords[i]) == 0)
            return i;
    return -1;
}

// Every word of a settings file is printable ASCII; anything else is garbage (a binary file, a
// wrong encoding) that is never echoed to the terminal.
bool isText(const char* token) {
    for (const char* c = token; *c; ++c)
        if (*c < 0x21 || *c > 0x7e)
            return false;
    return true;
}

// Words that are no keyword: the first few named, garbage and the rest counted in one line.
class ConfigReport {
  public:
    void unknown(const char* token) {
        if (!isText(token))
            ++garbage_;
        else if (named_ < namedLimit) {
            logMessage("ERROR: Unknown keyword \"%s\"", token);
            ++named_;
        } else
            ++more_;
    }
    void finish(const char* fileName) const {
        if (garbage_ > 0 || more_ > 0)
            logMessage("ERROR: \"%s\": more words skipped, %d that are not text and %d unknown.",
                       fileName, garbage_, more_);
    }

  private:
    static constexpr int namedLimit = 8;
    int named_ = 0, garbage_ = 0, more_ = 0;
};

} // namespace

void readConfigFile(const char* fileName, AppContext& settings) {
    FILE* file = fopen(fileName, "r");
    if (!file) {
        logMessage("ERROR: \"%s\" not found.", fileName);
        return;
    }
    readConfigStream(file, fileName, settings);
    fclose(file);
}

void readConfigStream(FILE* file, const char* fileName, AppContext& settings) {
    char token[tokenBufferSize], value[tokenBufferSize];
    ConfigReport report;
    bool haveToken = readToken(file, fileName, token);
    while (haveToken) {
        const int keyword = findKeyword(token);
        if (keyword < 0) {
            report.unknown(token);
            haveToken = readToken(file, fileName, token);
            continue;
        }
        if (!readToken(file, fileName, value)) {
            logMessage("ERROR: Keyword \"%s\" at the end of \"%s\" has no value.", token, fileName);
            break;
        }
        // No value is a keyword: one written without its value leaves the next line alone.
        if (findKeyword(value) >= 0) {
            logMessage("ERROR: Keyword \"%s\" in \"%s\" has no value.", token, fileName);
            memcpy(token, value, sizeof token);
            continue;
        }
        if (isText(value))
            applyValue(keyword, value, settings);
        else
            report.unknown(value);
        haveToken = readToken(file, fileName, token);
    }
    report.finish(fileName);
}

core::stringc formatConfigText(const ConfigValues& values) {
    char text[512];
    snprintf(text, sizeof(text),
             "drivertype %s\r\nwidth %u\r\nheight %u\r\nbitsperpixel %u\r\nfullscreen %s\r\n"
             "antialias %s\r\nvsync %s\r\nbackgroundrendering %s\r\nscreenshotquality %u\r\n",
             values.direct3d9 ? "direct3d9" : "opengl", values.width, values.height,
             values.bitsPerPixel, values.fullscreen ? "1" : "0", values.antialias ? "1" : "0",
             values.vsync ? "1" : "0", values.backgroundRendering ? "1" : "0",
             values.screenshotQuality);
    core::stringc result(text);
    // The frame cap has no control in the dialog: a value the user chose by hand is kept, the
    // default is not written, so that a file saved with it reads as before everywhere.
    if (values.maxFps != defaultMaxFps) {
        snprintf(text, sizeof(text), "maxfps %u\r\n", values.maxFps);
        result += text;
    }
    if (!values.shadows)
        result += "shadows 0\r\n";
    if (!values.lightTime)
        result += "lighttime 0\r\n";
    const RememberedView defaults;
    if (values.view.labels)
        result += "labels 1\r\n";
    if (values.view.orbits)
        result += "orbits 1\r\n";
    if (values.view.timeSpeed != defaults.timeSpeed) {
        snprintf(text, sizeof(text), "timespeed %.17g\r\n", values.view.timeSpeed);
        result += text;
    }
    if (values.view.constellations)
        result += "constellations 1\r\n";
    if (values.view.trueLayout)
        result += "truelayout 1\r\n";
    if (!values.view.place.empty())
        result += ("place " + values.view.place + "\r\n").c_str();
    return result;
}

ConfigValues configValuesOf(const AppContext& settings) {
    ConfigValues values{};
    values.direct3d9 = settings.driverType == video::EDT_DIRECT3D9;
    values.width = static_cast<u32>(settings.width);
    values.height = static_cast<u32>(settings.height);
    values.bitsPerPixel = settings.bitsPerPixel;
    values.fullscreen = settings.fullscreen;
    values.antialias = settings.antialias;
    values.vsync = settings.vsync;
    values.backgroundRendering = settings.backgroundRendering;
    values.screenshotQuality = settings.screenshotQuality;
    values.maxFps = settings.maxFps;
    values.shadows = settings.shadows;
    values.lightTime = settings.lightTime;
    values.view = settings.view;
    return values;
}

bool replaceFileContents(const char* fileName, const core::stringc& text) {
    core::stringc temporary = fileName;
    temporary += ".tmp";
    FILE* file = fopen(temporary.c_str(), "wb");
    if (!file) {
        logMessage("ERROR: Cannot save \"%s\": %s", fileName, strerror(errno));
        return false;
    }
    bool written = fwrite(text.c_str(), 1, text.size(), file) == text.size();
    written = fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    int savedErrno = errno;
    written = fclose(file) == 0 && written;
    if (written && rename(temporary.c_str(), fileName) == 0)
        return true;
    if (!written && savedErrno == 0)
        savedErrno = errno;
    logMessage("ERROR: Cannot save \"%s\": %s", fileName, strerror(written ? errno : savedErrno));
    remove(temporary.c_str());
    return false;
}

bool writeConfigFileTo(const char* fileName, const ConfigValues& values) {
    if (!replaceFileContents(fileName, formatConfigText(values)))
        return false;
    appContext.backgroundRendering = values.backgroundRendering;
    appContext.screenshotQuality = values.screenshotQuality;
    return true;
}
