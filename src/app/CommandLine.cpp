// The command-line parser. Values are checked here as far as they can be without a display:
// the data folder and the camera titles are checked by start-up, which knows where to look.
#include "app/CommandLine.h"

#include "clock/DateParser.h"
#include "nav/CameraRig.h"
#include "place/Place.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifndef ORBIVANE_VERSION
#define ORBIVANE_VERSION "0"
#endif

namespace {

CommandLine launched;

using Setter = bool (*)(CommandLine&, const std::string& value, std::string& why);

bool setText(std::string& field, const std::string& value, std::string& why) {
    if (value.empty()) {
        why = "is empty";
        return false;
    }
    field = value;
    return true;
}

// A whole decimal number from 1 to 100000, no sign, no other characters.
bool readSide(const char* text, const char* end, int& side) {
    if (text == end || end - text > 6)
        return false;
    long value = 0;
    for (const char* c = text; c != end; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        value = value * 10 + (*c - '0');
    }
    if (value < 1 || value > 100000)
        return false;
    side = static_cast<int>(value);
    return true;
}

bool setSize(CommandLine& line, const std::string& value, std::string& why) {
    const char* text = value.c_str();
    const char* x = strchr(text, 'x');
    if (!x || !readSide(text, x, line.width) ||
        !readSide(x + 1, text + value.size(), line.height)) {
        why = "must be WIDTHxHEIGHT in pixels, each from 1 to 100000, such as 1024x768";
        line.width = line.height = 0;
        return false;
    }
    return true;
}

bool endsWith(const std::string& text, const char* suffix) {
    size_t n = strlen(suffix);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i])
            return false;
    return true;
}

bool setScreenshot(CommandLine& line, const std::string& value, std::string& why) {
    if (!endsWith(value, ".png") && !endsWith(value, ".jpg") && !endsWith(value, ".jpeg")) {
        why = "must end in .png, .jpg or .jpeg";
        return false;
    }
    return setText(line.screenshotFile, value, why);
}

bool setTimeSpeed(CommandLine& line, const std::string& value, std::string& why) {
    const char* text = value.c_str();
    char* end = nullptr;
    errno = 0;
    double speed = strtod(text, &end);
    if (value.empty() || *end != '\0' || !std::isfinite(speed) || errno == ERANGE) {
        why = "must be a finite number of simulated seconds per real second";
        return false;
    }
    line.hasTimeSpeed = true;
    line.timeSpeed = speed;
    return true;
}

bool setMaxMagnitude(CommandLine& line, const std::string& value, std::string& why) {
    char* end = nullptr;
    errno = 0;
    const double magnitude = strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !std::isfinite(magnitude) || errno == ERANGE) {
        why = "must be an absolute magnitude (a number, e.g. 12)";
        return false;
    }
    line.maxMagnitude = magnitude;
    return true;
}

bool setFieldOfView(CommandLine& line, const std::string& value, std::string& why) {
    char* end = nullptr;
    errno = 0;
    const double degrees = strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || errno == ERANGE || !(degrees >= narrowestFieldDegrees) ||
        !(degrees <= widestFieldDegrees)) {
        why = "must be a number of degrees from 0.02 (72 arcseconds) to 90";
        return false;
    }
    line.fovDegrees = degrees;
    return true;
}

// The moments of --events: both dates the date dialog would take, in order.
bool setEvents(CommandLine& line, const std::string& from, const std::string& to,
               std::string& why) {
    const ParsedDate first = parseDate(from), second = parseDate(to);
    if (!first.ok || !second.ok) {
        why = "\"" + (first.ok ? to : from) + "\": " + (first.ok ? second.error : first.error);
        return false;
    }
    if (second.jdUt < first.jdUt) {
        why = "\"" + to + "\": TO must not come before FROM \"" + from + "\"";
        return false;
    }
    line.listEvents = true;
    line.eventsFromUt = first.jdUt;
    line.eventsToUt = second.jdUt;
    return true;
}

std::string kindList() {
    std::string list;
    for (int i = 0; i < eventKindCount; ++i)
        list += std::string(i ? ", " : "") + eventKindName(static_cast<EventKind>(i));
    return list;
}

bool setKinds(CommandLine& line, const std::string& value, std::string& why) {
    std::string bad;
    if (!parseEventKinds(value, line.eventKinds, bad)) {
        why = "names an unknown kind \"" + bad + "\"; the kinds are " + kindList();
        return false;
    }
    line.hasEventKinds = true;
    return true;
}

// --place: a city, coordinates or a body and coordinates, kept as the one word that reads back.
bool setPlace(CommandLine& line, const std::string& value, std::string& why) {
    const PlaceReading reading = readPlace(value, systemCities());
    if (!reading.ok) {
        why = reading.error;
        return false;
    }
    line.place = placeText(reading.place);
    return true;
}

// The recording's options: each value checked alone here, together in checkRecording.
bool setRecordFile(CommandLine& line, const std::string& value, std::string& why) {
    if (!recordingOutputOf(value, line.record.output)) {
        why = "must end in .mp4 or .webm (a video), or name a folder for PNG frames";
        return false;
    }
    line.recording = true;
    return setText(line.record.file, value, why);
}

bool readPositive(const std::string& value, double lowest, double highest, double& number) {
    char* end = nullptr;
    errno = 0;
    number = strtod(value.c_str(), &end);
    return !value.empty() && *end == '\0' && errno != ERANGE && number >= lowest &&
           number <= highest;
}

bool setDuration(CommandLine& line, const std::string& value, std::string& why) {
    const double longest = static_cast<double>(mostFrames) / lowestFps;
    if (!readPositive(value, 1e-3, longest, line.record.seconds)) {
        why = "must be a number of seconds of video from 0.001 to 1000000";
        return false;
    }
    line.hasDuration = true;
    return true;
}

bool setFps(CommandLine& line, const std::string& value, std::string& why) {
    if (!readPositive(value, lowestFps, highestFps, line.record.fps)) {
        why = "must be a number of frames a second from 1 to 240";
        return false;
    }
    line.hasFps = true;
    return true;
}

bool setFrames(CommandLine& line, const std::string& value, std::string& why) {
    if (!parseFrameRange(value, line.record.first, line.record.last, why))
        return false;
    line.hasFrames = line.record.partial = true;
    return true;
}

// The recording's options together: --record and --duration go with each other, --fps and
// --frames with them, and the frames asked for lie in the recording.
std::string checkRecording(const CommandLine& line) {
    if (!line.recording)
        return line.hasDuration || line.hasFps || line.hasFrames
                   ? "--duration, --fps and --frames need --record FILE"
                   : "";
    if (!line.hasDuration && line.tour.empty())
        return "--record needs --duration SECONDS (or --tour FILE, whose length it then takes)";
    if (!line.screenshotFile.empty() || line.printPositions || !line.printObject.empty())
        return "--record draws a video: it goes with neither --screenshot nor --print-*";
    const long long count = recordingFrameCount(line.record);
    if (count > mostFrames)
        return "--duration and --fps make " + std::to_string(count) +
               " frames; a recording has at most " + std::to_string(mostFrames);
    if (line.hasDuration && line.hasFrames && line.record.last >= count)
        return "--frames " + std::to_string(line.record.first) + "-" +
               std::to_string(line.record.last) + ": the recording's frames are 0-" +
               std::to_string(count - 1);
    return "";
}

struct OptionSpec {
    const char* name;
    Setter set; // null for a flag and for --events, which takes two values
};

const OptionSpec options[] = {
    {"--data", [](CommandLine& l, const std::string& v,
                  std::string& w) { return setText(l.dataFolder, v, w); }},
    {"--config", [](CommandLine& l, const std::string& v,
                    std::string& w) { return setText(l.configFile, v, w); }},
    {"--size", setSize},
    {"--screenshot", setScreenshot},
    {"--look-from", [](CommandLine& l, const std::string& v,
                       std::string& w) { return setText(l.lookFrom, v, w); }},
    {"--look-at",
     [](CommandLine& l, const std::string& v, std::string& w) { return setText(l.lookAt, v, w); }},
    {"--date",
     [](CommandLine& l, const std::string& v, std::string& w) { return setText(l.date, v, w); }},
    {"--time-speed", setTimeSpeed},
    {"--fov", setFieldOfView},
    {"--layout",
     [](CommandLine& l, const std::string& v, std::string& w) {
         if (v == "overview" || v == "true") {
             l.layout = v == "true" ? 1 : 0;
             return true;
         }
         w = "is not a layout: overview or true";
         return false;
     }},
    {"--record", setRecordFile},
    {"--duration", setDuration},
    {"--fps", setFps},
    {"--frames", setFrames},
    {"--view",
     [](CommandLine& l, const std::string& v, std::string& w) { return setText(l.view, v, w); }},
    {"--tour",
     [](CommandLine& l, const std::string& v, std::string& w) { return setText(l.tour, v, w); }},
    {"--print-positions", nullptr},
    {"--print-object",
     [](CommandLine& l, const std::string& v, std::string& w) {
         if (v.find_first_not_of(" \t") == std::string::npos) {
             w = "is empty: name a body or a star";
             return false;
         }
         return setText(l.printObject, v, w);
     }},
    {"--verbose", nullptr},
    {"--events", nullptr},
    {"--kind", setKinds},
    {"--help", nullptr},
    {"--version", nullptr},
    {"--place", setPlace},
    {"--print-sky", nullptr},
    {"--ground", nullptr},
    // The comets and asteroids the user adds and takes away.
    {"--add-elements", [](CommandLine& l, const std::string& v,
                          std::string& w) { return setText(l.addElementsFile, v, w); }},
    {"--max-magnitude", setMaxMagnitude},
    {"--remove-elements", [](CommandLine& l, const std::string& v,
                             std::string& w) { return setText(l.removeElements, v, w); }},
};

CommandLine refuse(const std::string& why) {
    CommandLine line;
    line.action = CommandLine::Action::error;
    line.error = why;
    return line;
}

// Applies a flag; --help and --version win over everything but an error.
void applyFlag(CommandLine& line, const char* name) {
    if (strcmp(name, "--print-positions") == 0)
        line.printPositions = true;
    else if (strcmp(name, "--verbose") == 0)
        line.verbose = true;
    else if (strcmp(name, "--print-sky") == 0)
        line.printSky = true;
    else if (strcmp(name, "--ground") == 0)
        line.ground = true;
    else if (strcmp(name, "--help") == 0)
        line.action = CommandLine::Action::help;
    else if (line.action != CommandLine::Action::help)
        line.action = CommandLine::Action::version;
}

const OptionSpec* findOption(const std::string& name) {
    for (const OptionSpec& spec : options)
        if (name == spec.name)
            return &spec;
    return nullptr;
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i] ? argv[i] : "";
        size_t equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        const OptionSpec* spec = argument.compare(0, 2, "--") == 0 ? findOption(name) : nullptr;
        if (!spec)
            return refuse("unknown argument \"" + argument + "\"");
        if (name == "--events") {
            const bool joined = equals != std::string::npos;
            const int needed = joined ? 1 : 2;
            if (i + needed >= argc || !argv[i + needed])
                return refuse("--events needs two dates, FROM and TO");
            const std::string from = joined ? argument.substr(equals + 1) : argv[i + 1];
            const std::string to = argv[i + needed];
            i += needed;
            std::string why;
            if (!setEvents(line, from, to, why))
                return refuse("--events " + why);
            continue;
        }
        if (!spec->set) {
            if (equals != std::string::npos)
                return refuse(name + " takes no value");
            applyFlag(line, spec->name);
            continue;
        }
        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < argc && argv[i + 1])
            value = argv[++i];
        else
            return refuse(name + " needs a value");
        std::string why;
        if (!spec->set(line, value, why))
            return refuse(name + " \"" + value + "\" " + why);
    }
    if (line.hasEventKinds && !line.listEvents)
        return refuse("--kind needs --events FROM TO");
    if (line.printSky && line.action == CommandLine::Action::run &&
        (line.place.empty() || line.place.find(':') != std::string::npos))
        return refuse("--print-sky needs --place on the Earth (a city or LAT,LON[,HEIGHT_M])");
    const std::string recordingProblem = checkRecording(line);
    if (!recordingProblem.empty())
        return refuse(recordingProblem);
    if (line.recording && !line.hasFrames)
        line.record.last = recordingFrameCount(line.record) - 1;
    return line;
}

const char* commandLineHelp() {
    return "Usage: orbivane [OPTION]...\n"
           "An interactive 3D model of the solar system.\n"
           "\n"
           "  --data DIR          read the maps and media from DIR instead of looking for them\n"
           "  --config FILE       read and save the settings in FILE\n"
           "  --size WxH          open a window of W by H pixels for this run (not saved)\n"
           "  --screenshot FILE   draw the start-up view, write it to FILE (.png, .jpg or\n"
           "                      .jpeg) and exit\n"
           "  --look-from NAME    ride along with the body of that name (as in the Camera dialog)\n"
           "  --look-at NAME      aim the camera at the body of that name, or turn it to a\n"
           "                      star or deep-sky object (as --print-object names them)\n"
           "  --fov DEG           the field of view in degrees, from 0.02 to 90 (as the + and\n"
           "                      - keys set it), for a picture through a telescope\n"
           "  --date TEXT         start at this moment instead of now (ISO 8601)\n"
           "  --time-speed S      simulated seconds per real second (negative runs backwards,\n"
           "                      0 stands still)\n"
           "  --layout L          start in the overview (compressed distances, enlarged\n"
           "                      bodies) or the true layout (true distances and sizes)\n"
           "  --print-positions   print the position of every body as CSV and exit; with\n"
           "                      --layout true, in kilometres from the Sun's centre\n"
           "  --print-object NAME print what Find takes NAME for (a body or a star: a proper\n"
           "                      name, \"alpha CMa\", \"61 Cyg\", \"HIP 32349\") as one CSV line\n"
           "                      kind,name,designations,ra_deg,dec_deg,magnitude,\n"
           "                      constellation (J2000; a body as seen from the Earth at\n"
           "                      --date) and exit\n"
           "  --events FROM TO    print the eclipses, transits, oppositions, conjunctions and\n"
           "                      other events from FROM to TO (ISO 8601 dates, as --date) as\n"
           "                      CSV and exit: kind,subtype,time_utc,time_tt,bodies,magnitude,\n"
           "                      gamma, one row per event at its greatest moment\n"
           "  --kind K,...        with --events, only these kinds: solar-eclipse,\n"
           "                      lunar-eclipse, transit, opposition, conjunction, elongation,\n"
           "                      planet-conjunction, ring-plane-crossing, moon-transit,\n"
           "                      moon-shadow-transit, moon-eclipse, moon-occultation (Jupiter's\n"
           "                      four large moons, a start and an end row each), perihelion\n"
           "  --place PLACE       stand at PLACE and give the date in its local time (kept\n"
           "                      for the next run): a city (\"Paris\", \"New York\"), LAT,LON\n"
           "                      [,HEIGHT_M] in degrees north and east (48.8566,2.3522,35)\n"
           "                      or BODY:LAT,LON on another body (Mars:4.5,137.4)\n"
           "  --print-sky         with --place, print where the Sun, the Moon, the planets and\n"
           "                      Pluto stand in its sky at --date as CSV and exit: body,\n"
           "                      ra_deg,dec_deg,azimuth_deg,altitude_deg,\n"
           "                      apparent_altitude_deg,distance_au,magnitude,rise_utc,\n"
           "                      transit_utc,set_utc (the place's local day)\n"
           "  --ground            start standing on the ground at the place (--place, or the\n"
           "                      one kept), --look-at BODY turning the view to that body\n"
           "  --record FILE       render a video of --duration SECONDS and exit: every frame at\n"
           "                      an exact step of simulated time, at --size; FILE .mp4 or\n"
           "                      .webm (made by ffmpeg), or a folder for numbered PNG frames\n"
           "  --duration SECONDS  with --record, the video's length\n"
           "  --fps N             with --record, frames a second (1 to 240; 25 by default)\n"
           "  --frames FROM-TO    with --record, only these frames (counted from 0) as PNG\n"
           "                      files numbered as in the whole, for one share of a long film\n"
           "  --view TEXT         start in the view of a view text (Ctrl+C copies one), or of\n"
           "                      a picture the program saved (--view FILE.png or .jpg)\n"
           "  --tour FILE         play a tour: a text file of steps, one a line (Space pauses\n"
           "                      it, Escape ends it); with --record, recorded for its length\n"
           "  --verbose           also show on the terminal what is loaded (the log file\n"
           "                      $XDG_STATE_HOME/orbivane/orbivane.log always has it)\n"
           "  --add-elements FILE add the comets and asteroids of FILE (the MPC's MPCORB.DAT or\n"
           "                      CometEls.txt lines, JPL's element lists) to those shown,\n"
           "                      kept in $XDG_DATA_HOME/orbivane/elements.txt, and exit\n"
           "  --max-magnitude M   with --add-elements, only bodies of absolute magnitude M or\n"
           "                      brighter\n"
           "  --remove-elements NAME  take away the added body of that name or designation\n"
           "                      and exit\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Settings are kept in $XDG_CONFIG_HOME/orbivane/config.dat (~/.config/orbivane/),\n"
           "screenshots go to the pictures folder, in Orbivane/.\n";
}

const char* programVersion() {
    return ORBIVANE_VERSION;
}

const CommandLine& launchOptions() {
    return launched;
}

void setLaunchOptions(const CommandLine& options) {
    launched = options;
}
