// The start-up notice: the data faults of the log, or the first run's hint.
#include "viewer/StartupNotice.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "nav/NavState.h"

#include <algorithm>

namespace {

// Long enough to read, short of forever: any key takes it away sooner.
constexpr irr::u32 noticeMilliseconds = 120000;
// An average glyph of the interface font, to keep each line inside the window.
constexpr size_t glyphPixels = 7;

std::wstring cut(const std::string& text, size_t widest) {
    std::wstring wide;
    for (char c : text)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c) < 128 ? c : '?');
    if (wide.size() > widest)
        wide = wide.substr(0, widest > 3 ? widest - 3 : 0) + L"...";
    return wide;
}

} // namespace

std::wstring dataFaultNotice(int count, const std::vector<std::string>& first,
                             const std::string& logPath, size_t widest) {
    std::wstring text =
        cut((count == 1 ? std::string("1 fault") : std::to_string(count) + " faults") +
                " while loading; the scene may be incomplete (a key closes this):",
            widest);
    for (const std::string& line : first)
        text += L"\n" + cut("- " + line, widest);
    if (count > static_cast<int>(first.size()))
        text += L"\n" + cut("- and " + std::to_string(count - first.size()) + " more", widest);
    if (!logPath.empty())
        text += L"\n" + cut("The log has them all: " + logPath, widest);
    return text;
}

const wchar_t* firstRunHint() {
    return L"Keys: L names, O orbits, E events, V true scale, / find a body";
}

void showStartupNotice(bool firstRun) {
    const int faults = errorLineCount();
    if (faults > 0) {
        const size_t widest =
            std::max<size_t>(40, static_cast<size_t>(appContext.width) / glyphPixels - 2);
        showNotice(dataFaultNotice(faults, firstErrorLines(), logFilePath(), widest).c_str(),
                   noticeMilliseconds);
    } else if (firstRun) {
        showNotice(firstRunHint(), noticeMilliseconds);
    }
}
