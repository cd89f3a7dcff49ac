// Log routing: the engine logger once the device exists, standard output before, the run's log
// file beside both.
#include "base/Log.h"

#include "base/AppContext.h"
#include "base/UserFolders.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool toStandardError = false;
bool verbose = true;
FILE* logFile = nullptr;
// Set while a line of our own goes through the engine's logger, which hands it back to the
// event receiver: it is in the file already.
bool forwarding = false;
std::string filePath;
int errorCount = 0;
std::vector<std::string> firstErrors;
constexpr size_t keptErrors = 4;

void tallyError(const char* text) {
    if (std::strncmp(text, "ERROR: ", 7) != 0)
        return;
    ++errorCount;
    if (firstErrors.size() < keptErrors)
        firstErrors.push_back(text + 7);
}

void writeToFile(const char* text) {
    if (logFile) {
        fprintf(logFile, "%s\n", text);
        fflush(logFile);
    }
}

void emit(const char* text) {
    writeToFile(text);
    if (appContext.logger) {
        forwarding = true;
        appContext.logger->log(text, irr::ELL_INFORMATION);
        forwarding = false;
    } else {
        fprintf(toStandardError ? stderr : stdout, "%s\n", text);
    }
}

} // namespace

void logToStandardError(bool enabled) {
    toStandardError = enabled;
}

void logMessage(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    // vsnprintf never writes past the buffer and always terminates it, so an overlong line is cut.
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    tallyError(text);
    emit(text);
}

void logDetail(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (verbose)
        emit(text);
    else
        writeToFile(text);
}

void setVerboseLog(bool on) {
    verbose = on;
}

bool openLogFile(const char* path) {
    closeLogFile();
    std::string why;
    if (!makeFolders(parentFolder(path), why))
        return false;
    logFile = fopen(path, "w");
    filePath = logFile ? path : "";
    errorCount = 0;
    firstErrors.clear();
    return logFile != nullptr;
}

void closeLogFile() {
    if (logFile)
        fclose(logFile);
    logFile = nullptr;
    filePath.clear();
}

int errorLineCount() {
    return errorCount;
}

const std::vector<std::string>& firstErrorLines() {
    return firstErrors;
}

const std::string& logFilePath() {
    return filePath;
}

bool takeEngineLogLine(const char* text, bool information) {
    if (forwarding)
        return false;
    writeToFile(text);
    return information && !verbose;
}
