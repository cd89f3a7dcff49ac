// The program's log: to the console before the engine exists, to its logger after, and every line
// to the log file of the run once one is open. Detail lines (what was loaded) and the engine's own
// information lines reach the terminal only in verbose mode.
#pragma once

#include <string>
#include <vector>

// Formats one line into a 1024-byte buffer; longer lines are cut at the buffer's end.
void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sends the lines that go to the console (before the engine exists) to standard error instead,
// for runs whose standard output carries data.
void logToStandardError(bool enabled);

// A detail line: to the log file always, elsewhere as logMessage's only in verbose mode.
void logDetail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Verbose mode (on until the program's start-up chooses, so that every line shows in tests).
void setVerboseLog(bool verbose);

// The "ERROR: " lines logged since the log file was opened (or the program started): how many,
// and the first few, for a notice in the window.
int errorLineCount();
const std::vector<std::string>& firstErrorLines();
// The log file's path, or empty when none is open.
const std::string& logFilePath();

// Starts the run's log file (replacing the last run's), creating its folder; false when it could
// not, the log then going on without a file.
bool openLogFile(const char* path);
void closeLogFile();

// An engine log line, as the engine's logger hands it to the event receiver: written to the log
// file; true when it is to stay off the terminal (an information line outside verbose mode).
// Lines of logMessage pass through unchanged.
bool takeEngineLogLine(const char* text, bool information);
