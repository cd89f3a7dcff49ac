// A NULL-driver engine for tests: fills the global application record the way start-up does.
#pragma once

#include "base/AppContext.h"
#include "map/GameMap.h"

#include <string>

// Creates a NULL device and a fresh GameMap in appContext; destroys both on scope exit.
class TestEngine {
  public:
    TestEngine();
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    // Runs fn with every log line it writes collected into the returned text.
    template <typename Fn> static std::string captureLog(Fn fn);

  private:
    static void beginCapture();
    static std::string endCapture();
};

template <typename Fn> std::string TestEngine::captureLog(Fn fn) {
    beginCapture();
    fn();
    return endCapture();
}

// A scratch folder under the build tree, emptied when created; the test's working files go there.
std::string makeScratchDir(const std::string& name);

// Writes text to a file, creating or replacing it.
void writeTextFile(const std::string& path, const std::string& text);
std::string readTextFile(const std::string& path);
