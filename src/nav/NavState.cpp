// Storage of the navigation state and its real-time clock.
#include "nav/NavState.h"

#include "base/AppContext.h"

using namespace irr;

namespace {

u32 (*clockOverride)() = nullptr;
constexpr u32 hintMilliseconds = 3500;

} // namespace

NavState nav;

void resetNavState() {
    nav = NavState();
}

u32 navRealTimeMs() {
    if (clockOverride)
        return clockOverride();
    return appContext.timer ? appContext.timer->getRealTime() : 0;
}

void setNavClock(u32 (*clock)()) {
    clockOverride = clock;
}

void showHint(const wchar_t* text) {
    showCaption(text, hintMilliseconds);
}

void showCaption(const wchar_t* text, u32 milliseconds) {
    nav.hint = text;
    nav.hintUntilMs = navRealTimeMs() + milliseconds;
    nav.hintEndsAtKey = false;
}

void showNotice(const wchar_t* text, u32 milliseconds) {
    showCaption(text, milliseconds);
    nav.hintEndsAtKey = true;
}

void endNoticeAtKey() {
    if (!nav.hintEndsAtKey)
        return;
    nav.hint = L"";
    nav.hintEndsAtKey = false;
}

void clearCaption() {
    nav.hint = L"";
    nav.hintUntilMs = navRealTimeMs();
}
