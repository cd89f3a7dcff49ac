// The --print-sky report.
#include "app/SkyReport.h"

#include "clock/DeltaT.h"
#include "events/EventCsv.h"
#include "events/SkyFacts.h"
#include "place/RiseSet.h"

#include <cmath>

namespace {

std::string moment(double jd) {
    return std::isnan(jd) ? "" : isoMoment(jd);
}

} // namespace

std::string skyCsvLine(int index, const Place& place, double jdUt, double dayStart, double dayEnd) {
    const SkyBody& body = skyBody(index);
    const SkyPlace sky = skyPlaceOf(body, place, jdUt);
    const double magnitude = body.sun ? sunMagnitude(sky.distanceAu)
                                      : magnitudeFromEarth(body.body, terrestrialOfUniversal(jdUt));
    const DayEvents day = dayEventsOf(body, place, dayStart, dayEnd);
    char text[256];
    snprintf(text, sizeof(text), "%s,%.6f,%.6f,%.6f,%.6f,%.6f,%.9f,%.2f,", body.name, sky.raDeg,
             sky.decDeg, sky.azimuthDeg, sky.altitudeDeg, sky.apparentAltitudeDeg, sky.distanceAu,
             magnitude);
    return text + moment(day.rise) + "," + moment(day.transit) + "," + moment(day.set);
}

void writeSkyCsv(const Place& place, double jdUt, FILE* out) {
    double dayStart = 0.0, dayEnd = 0.0;
    localDayOf(jdUt, dayStart, dayEnd);
    fputs("body,ra_deg,dec_deg,azimuth_deg,altitude_deg,apparent_altitude_deg,distance_au,"
          "magnitude,rise_utc,transit_utc,set_utc\n",
          out);
    for (int i = 0; i < skyBodyCount; ++i)
        fprintf(out, "%s\n", skyCsvLine(i, place, jdUt, dayStart, dayEnd).c_str());
}
