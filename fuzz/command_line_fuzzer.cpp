// Fuzzes the command-line parser: the input is split at zero bytes into arguments.
#include "app/CommandLine.h"

#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words(1, "orbivane");
    words.emplace_back();
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    CommandLine line = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    // A refused line says why; an accepted one keeps the parser's promises.
    const bool refused = line.action == CommandLine::Action::error;
    if (refused == line.error.empty())
        __builtin_trap();
    if (!refused && ((line.width > 0) != (line.height > 0) || line.width > 100000 ||
                     line.height > 100000 || !std::isfinite(line.timeSpeed)))
        __builtin_trap();
    // Events: a span in order inside the clock's range, kinds only with a span, known kinds only.
    if (!refused && line.listEvents &&
        !(std::isfinite(line.eventsFromUt) && line.eventsFromUt <= line.eventsToUt &&
          line.eventsFromUt > 620000.0 && line.eventsToUt < 2820000.0))
        __builtin_trap();
    if (!refused &&
        ((line.hasEventKinds && !line.listEvents) || (line.eventKinds & ~allEventKinds)))
        __builtin_trap();
    return 0;
}
