// The circumstances of an eclipse, worded for its caption.
#include "viewer/EclipseCaption.h"

#include "clock/DeltaT.h"
#include "events/CentralLine.h"
#include "events/LunarEclipses.h"
#include "viewer/DateReadout.h"

#include <cmath>
#include <cwchar>

using namespace irr;

namespace {

// "06:26" of a moment (TT) in the caption's local time.
core::stringw clockTime(double jdTt) {
    const core::stringc date = formatSimulatedDate(universalOfTerrestrial(jdTt));
    return core::stringw(date.subString(date.size() - 8, 5).c_str());
}

core::stringw solarText(const Event& e) {
    if (e.subtype == "partial")
        return L"";
    const CentralFacts f = centralFactsAt(e.jdTt);
    if (!f.onEarth)
        return L"";
    const long seconds = std::lround(f.durationSeconds);
    wchar_t text[160];
    swprintf(text, 160, L"; %ls for %ldm %02lds at %.1f %c %.1f %c, the path %.0f km wide",
             e.subtype == "annular" ? L"annular" : L"total", seconds / 60, seconds % 60,
             std::fabs(f.spot.latitude), f.spot.latitude < 0 ? L'S' : L'N',
             std::fabs(f.spot.longitude), f.spot.longitude < 0 ? L'W' : L'E', f.pathWidthKm);
    return text;
}

core::stringw lunarText(const Event& e) {
    const LunarContacts c = lunarContactsOf(e);
    if (c.umbraStart == 0.0)
        return L"";
    core::stringw text = core::stringw(L"; in the umbra ") + clockTime(c.umbraStart) + L" to " +
                         clockTime(c.umbraEnd);
    if (c.totalStart != 0.0)
        text +=
            core::stringw(L", total ") + clockTime(c.totalStart) + L" to " + clockTime(c.totalEnd);
    return text;
}

} // namespace

core::stringw eclipseCircumstancesText(const Event& e) {
    if (e.kind == EventKind::solarEclipse)
        return solarText(e);
    if (e.kind == EventKind::lunarEclipse)
        return lunarText(e);
    return L"";
}
