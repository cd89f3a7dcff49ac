// The command-line parser: values, errors that name the argument, help and version.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

CommandLine parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "orbivane");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
    CommandLine line =
        parse({"--data", "/opt/o", "--config=c.dat", "--size", "1024x768", "--screenshot", "a.PNG",
               "--look-from", "Earth", "--look-at=Moon", "--date", "-0500-03-15",
               "--time-speed=-86400", "--print-positions", "--layout", "true", "--fov", "0.4"});
    EXPECT_EQ(CommandLine::Action::run, line.action) << line.error;
    EXPECT_EQ("/opt/o", line.dataFolder);
    EXPECT_EQ("c.dat", line.configFile);
    EXPECT_EQ(1024, line.width);
    EXPECT_EQ(768, line.height);
    EXPECT_EQ("a.PNG", line.screenshotFile);
    EXPECT_EQ("Earth", line.lookFrom);
    EXPECT_EQ("Moon", line.lookAt);
    EXPECT_EQ("-0500-03-15", line.date);
    EXPECT_TRUE(line.hasTimeSpeed);
    EXPECT_EQ(-86400.0, line.timeSpeed);
    EXPECT_TRUE(line.printPositions);
    EXPECT_EQ(1, line.layout);
    EXPECT_EQ(0.4, line.fovDegrees);
    EXPECT_EQ(0.0, parse({}).fovDegrees);
    EXPECT_EQ(90.0, parse({"--fov=90"}).fovDegrees);
    EXPECT_EQ(0, parse({"--layout=overview"}).layout);
    EXPECT_EQ(-1, parse({}).layout);
    EXPECT_EQ(CommandLine::Action::run, parse({}).action);
    CommandLine still = parse({"--time-speed", "0"});
    EXPECT_TRUE(still.hasTimeSpeed);
    EXPECT_EQ(0.0, still.timeSpeed);
}

TEST(CommandLine, RefusesBadArgumentsNamingThem) {
    const struct {
        std::vector<const char*> arguments;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"data"}, "unknown argument \"data\""},
        {{"-h"}, "unknown argument \"-h\""},
        {{"--size"}, "--size needs a value"},
        {{"--size", "800"}, "--size \"800\" must be WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "--size \"0x600\" must be"},
        {{"--size", "800x-1"}, "--size \"800x-1\" must be"},
        {{"--size", "800x600x32"}, "--size \"800x600x32\" must be"},
        {{"--size", "99999999999x600"}, "--size \"99999999999x600\" must be"},
        {{"--screenshot", "shot.bmp"}, "--screenshot \"shot.bmp\" must end in .png, .jpg or .jpeg"},
        {{"--screenshot", ".png"}, nullptr}, // a name of its own: accepted
        {{"--time-speed", "fast"}, "--time-speed \"fast\" must be a finite number"},
        {{"--time-speed", "1e999"}, "--time-speed \"1e999\" must be a finite number"},
        {{"--time-speed", "nan"}, "--time-speed \"nan\" must be a finite number"},
        {{"--time-speed", "60s"}, "--time-speed \"60s\" must be a finite number"},
        {{"--look-at="}, "--look-at \"\" is empty"},
        {{"--fov", "wide"}, "--fov \"wide\" must be a number of degrees from 0.02"},
        {{"--fov", "0.01"}, "--fov \"0.01\" must be a number of degrees"},
        {{"--fov", "90.5"}, "--fov \"90.5\" must be a number of degrees"},
        {{"--fov", "nan"}, "--fov \"nan\" must be a number of degrees"},
        {{"--fov", "1deg"}, "--fov \"1deg\" must be a number of degrees"},
        {{"--fov"}, "--fov needs a value"},
        {{"--layout", "True"}, "--layout \"True\" is not a layout: overview or true"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--help", "--bogus"}, "unknown argument \"--bogus\""},
        {{"--events"}, "--events needs two dates, FROM and TO"},
        {{"--events", "2024-01-01Z"}, "--events needs two dates, FROM and TO"},
        {{"--events=2024-01-01Z"}, "--events needs two dates, FROM and TO"},
        {{"--events", "2024-13-01Z", "2025-01-01Z"}, "--events \"2024-13-01Z\": "},
        {{"--events", "2024-01-01Z", "soon"}, "--events \"soon\": "},
        {{"--events", "2024-01-01Z", "9999-01-01Z"}, "--events \"9999-01-01Z\": "},
        {{"--events", "2025-01-01Z", "2024-01-01Z"},
         "--events \"2024-01-01Z\": TO must not come before FROM \"2025-01-01Z\""},
        {{"--events", "2024-01-01Z", "2025-01-01Z", "--kind", "eclipse"},
         "--kind \"eclipse\" names an unknown kind \"eclipse\"; the kinds are solar-eclipse, "},
        {{"--events", "2024-01-01Z", "2025-01-01Z", "--kind="}, "--kind \"\" names an unknown"},
        {{"--kind", "transit"}, "--kind needs --events FROM TO"},
    };
    for (const auto& c : cases) {
        CommandLine line = parse(c.arguments);
        if (!c.error) {
            EXPECT_EQ(CommandLine::Action::run, line.action) << line.error;
            continue;
        }
        EXPECT_EQ(CommandLine::Action::error, line.action) << c.error;
        EXPECT_EQ(0u, line.error.find(c.error)) << line.error;
    }
}

TEST(CommandLine, ReadsTheEventsSpanAndKinds) {
    CommandLine line =
        parse({"--events", "2024-01-01Z", "2024-12-31T12:00Z", "--kind", "transit,opposition"});
    ASSERT_EQ(CommandLine::Action::run, line.action) << line.error;
    EXPECT_TRUE(line.listEvents);
    EXPECT_DOUBLE_EQ(2460310.5, line.eventsFromUt);
    EXPECT_DOUBLE_EQ(2460676.0, line.eventsToUt);
    EXPECT_TRUE(line.hasEventKinds);
    EXPECT_EQ(kindBit(EventKind::transit) | kindBit(EventKind::opposition), line.eventKinds);
    // FROM after '=', TO next; one moment for both; astronomical years.
    line = parse({"--kind=lunar-eclipse", "--events=-0500-03-15Z", "-0500-03-15Z"});
    ASSERT_EQ(CommandLine::Action::run, line.action) << line.error;
    EXPECT_EQ(line.eventsFromUt, line.eventsToUt);
    EXPECT_EQ(kindBit(EventKind::lunarEclipse), line.eventKinds);
    EXPECT_FALSE(parse({"--events", "2024-01-01Z", "2024-02-01Z"}).hasEventKinds);
}

// The cities come from the machine's zone database (tzdata).
TEST(CommandLine, ReadsThePlaceBesideTheViewOptionsAndNamesABadOne) {
    CommandLine line = parse({"--place", "paris", "--date", "2026-06-21 12:00", "--look-at", "Sun",
                              "--fov", "2", "--screenshot", "noon.png"});
    ASSERT_EQ(CommandLine::Action::run, line.action) << line.error;
    EXPECT_EQ("Europe/Paris", line.place);
    EXPECT_EQ("Sun", line.lookAt);
    EXPECT_EQ("noon.png", line.screenshotFile);
    EXPECT_EQ("32.7767,-96.797,139", parse({"--place=32.7767,-96.797,139"}).place);
    EXPECT_EQ("Mars:4.5,137.4", parse({"--place", "mars:4.5,137.4"}).place);
    EXPECT_EQ("", parse({}).place);
    EXPECT_TRUE(parse({"--print-sky", "--place", "Tokyo"}).printSky);
    const struct {
        const char* value;
        const char* error;
    } refused[] = {
        {"48.85;2.35", "--place \"48.85;2.35\" is not LAT,LON[,HEIGHT_M]"},
        {"91,0", "--place \"91,0\" has a latitude beyond 90 degrees"},
        {"Atlantis", "--place \"Atlantis\" names no city of the zone database's table"},
        {"Vulcan:1,2", "--place \"Vulcan:1,2\" names no body to stand on"},
    };
    for (const std::vector<const char*>& sky :
         {std::vector<const char*>{"--print-sky"}, {"--print-sky", "--place", "Mars:1,2"}})
        EXPECT_EQ("--print-sky needs --place on the Earth (a city or LAT,LON[,HEIGHT_M])",
                  parse(sky).error);
    for (const auto& c : refused) {
        line = parse({"--place", c.value});
        EXPECT_EQ(CommandLine::Action::error, line.action) << c.value;
        EXPECT_EQ(0u, line.error.find(c.error)) << line.error;
    }
}

TEST(CommandLine, ReadsARecordingAndRefusesItsBadValues) {
    CommandLine line = parse({"--record", "out.MP4", "--duration", "4", "--fps=25"});
    ASSERT_EQ(CommandLine::Action::run, line.action) << line.error;
    EXPECT_TRUE(line.recording);
    EXPECT_EQ(RecordingOutput::mp4, line.record.output);
    EXPECT_EQ(0, line.record.first);
    EXPECT_EQ(99, line.record.last);
    EXPECT_FALSE(line.record.partial);
    line = parse({"--record", "film/", "--duration", "10", "--frames", "200-249"});
    ASSERT_EQ(CommandLine::Action::run, line.action) << line.error;
    EXPECT_EQ(RecordingOutput::pngFolder, line.record.output);
    EXPECT_EQ(25.0, line.record.fps);
    EXPECT_EQ(200, line.record.first);
    EXPECT_EQ(249, line.record.last);
    EXPECT_TRUE(line.record.partial);

    const struct {
        std::vector<const char*> arguments;
        const char* error;
    } cases[] = {
        {{"--record", "out.mp4"}, "--record needs --duration SECONDS"},
        {{"--duration", "4"}, "--duration, --fps and --frames need --record FILE"},
        {{"--frames", "0-9"}, "--duration, --fps and --frames need --record FILE"},
        {{"--record", "out.mov", "--duration", "4"}, "--record \"out.mov\" must end in .mp4 or"},
        {{"--record=", "--duration", "4"}, "--record \"\" is empty"},
        {{"--record", "o.mp4", "--duration", "0"}, "--duration \"0\" must be a number of"},
        {{"--record", "o.mp4", "--duration", "nan"}, "--duration \"nan\" must be"},
        {{"--record", "o.mp4", "--duration", "4", "--fps", "241"}, "--fps \"241\" must be"},
        {{"--record", "o.mp4", "--duration", "4", "--fps", "0.5"}, "--fps \"0.5\" must be"},
        {{"--record", "o", "--duration", "4", "--frames", "9-2"}, "--frames \"9-2\" ends before"},
        {{"--record", "o", "--duration", "4", "--frames", "-3"}, "--frames \"-3\" must be FROM-TO"},
        {{"--record", "o", "--duration", "4", "--frames", "1-x"}, "--frames \"1-x\" must be"},
        {{"--record", "o", "--duration", "4", "--frames", "90-100"},
         "--frames 90-100: the recording's frames are 0-99"},
        {{"--record", "o", "--duration", "100000", "--fps", "240"},
         "--duration and --fps make 24000000 frames; a recording has at most 1000000"},
        {{"--record", "o", "--duration", "4", "--screenshot", "a.png"},
         "--record draws a video: it goes with neither"},
    };
    for (const auto& c : cases) {
        CommandLine refused = parse(c.arguments);
        EXPECT_EQ(CommandLine::Action::error, refused.action) << c.error;
        EXPECT_EQ(0u, refused.error.find(c.error)) << refused.error;
    }
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_EQ(CommandLine::Action::help, parse({"--size", "800x600", "--help"}).action);
    EXPECT_EQ(CommandLine::Action::version, parse({"--version"}).action);
    EXPECT_EQ(CommandLine::Action::help, parse({"--help", "--version"}).action);
    std::string help = commandLineHelp();
    for (const char* option :
         {"--data", "--config", "--size", "--screenshot", "--look-from", "--look-at", "--fov",
          "--date", "--time-speed", "--layout", "--print-positions", "--events", "--kind", "--help",
          "--version", "--place"})
        EXPECT_NE(std::string::npos, help.find(std::string("  ") + option)) << option;
}

TEST(CommandLine, TheManualPageDescribesEveryOptionAndNothingAsMissing) {
    std::ifstream file(ORBIVANE_TEST_DATA "/../../data/desktop/orbivane.1");
    ASSERT_TRUE(file.good());
    const std::string manual((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
    const std::string help = commandLineHelp();
    // Each option --help lists, as the manual writes it: ".B \-\-name" or ".BI \-\-name".
    for (size_t at = help.find("\n  --"); at != std::string::npos;
         at = help.find("\n  --", at + 1)) {
        const size_t start = at + 5, end = help.find_first_of(" =\n", start);
        std::string roff;
        for (char c : help.substr(start, end - start))
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(std::string::npos, manual.find("\\-\\-" + roff)) << roff;
    }
    EXPECT_EQ(std::string::npos, manual.find("not computed")) << "a kind described as missing";
}

} // namespace
