// Resolving a name on the windowless scene and writing its line.
#include "app/ObjectReport.h"

#include "app/WindowlessScene.h"
#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "events/SkyFacts.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "nav/BodyCatalog.h"
#include "nav/NameLookup.h"
#include "nav/StarFind.h"
#include "objects/ConstellationSpans.h"
#include "objects/DeepSkyCatalogue.h"
#include "objects/GameStarCatalogueObject.h"
#include "viewer/TruePlaces.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace {

// A CSV cell: quoted when it holds a comma, a quote or a line break.
std::string cell(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ";") + part;
    return out;
}

// The J2000 place, magnitude and constellation cells "ra,dec,magnitude,constellation"; the
// magnitude cell is empty when it is not finite.
std::string placeCells(double raDeg, double decDeg, double magnitude,
                       const ConstellationSpans& spans) {
    char text[96];
    snprintf(text, sizeof(text), "%.6f,%.6f,", raDeg, decDeg);
    std::string cells = text;
    if (std::isfinite(magnitude)) {
        snprintf(text, sizeof(text), "%.2f", magnitude);
        cells += text;
    }
    return cells + "," + spans.constellationOf(raDeg, decDeg);
}

void printStar(const StarCatalogue& catalogue, int index, const ConstellationSpans& spans,
               FILE* out) {
    const CatalogueStar& star = catalogue.stars[static_cast<size_t>(index)];
    std::string name;
    std::vector<std::string> designations;
    for (const auto& entry : catalogue.names)
        if (entry.first == index && name.empty())
            name = entry.second;
    for (const auto& entry : catalogue.designations)
        if (entry.first == index)
            designations.push_back(entry.second);
    if (star.hip)
        designations.push_back("HIP " + std::to_string(star.hip));
    if (name.empty() && !designations.empty()) {
        name = designations.front();
        designations.erase(designations.begin());
    }
    double ra = 0.0, dec = 0.0;
    starEquatorial(star, ra, dec);
    fprintf(out, "star,%s,%s,%s\n", cell(name).c_str(), cell(joined(designations)).c_str(),
            placeCells(ra, dec, star.magnitude, spans).c_str());
}

void printDeepSky(const DeepSkyObject& object, const ConstellationSpans& spans, FILE* out) {
    std::vector<std::string> designations = object.designations;
    for (const std::string& name : object.names)
        designations.push_back(name);
    designations.erase(std::find(designations.begin(), designations.end(), object.title()));
    fprintf(out, "%s,%s,%s,%s\n", cell(object.type).c_str(), cell(object.title()).c_str(),
            cell(joined(designations)).c_str(),
            placeCells(object.raDeg, object.decDeg,
                       object.magnitude < 99.0 ? object.magnitude : std::nan(""), spans)
                .c_str());
}

void printBody(int index, const ConstellationSpans& spans, FILE* out) {
    const Body& body = bodies()[static_cast<size_t>(index)];
    std::vector<std::string> designations;
    for (const core::stringc& designation : body.designations)
        designations.push_back(designation.c_str());
    const int earth = bodyNamed("Earth");
    const double jdTt = simulationClock().jdTt();
    std::string place = ",,,";
    if (earth >= 0 && earth != index) {
        const SkyFacts facts =
            skyFactsOf(trueHeliocentricAu(body.object->node, jdTt),
                       trueHeliocentricAu(bodies()[earth].object->node, jdTt), 0.0);
        place = placeCells(facts.raHours * 15.0, facts.decDegrees, publishedMagnitude(body, jdTt),
                           spans);
    }
    fprintf(out, "body,%s,%s,%s\n", cell(body.title.c_str()).c_str(),
            cell(joined(designations)).c_str(), place.c_str());
}

} // namespace

int printObject(const std::string& name, double jdUt, FILE* out) {
    if (!openWindowlessScene()) {
        fprintf(stderr, "ERROR: the engine could not be started without a window.\n");
        return 1;
    }
    loadDescriptionTable("maps/_descriptions.xml");
    buildBodyCatalog();
    simulationClock().setJdUt(jdUt);
    appContext.smgr->getRootSceneNode()->OnAnimate(appContext.timer->getTime());
    const StarCatalogue* stars = mapStarCatalogue(*appContext.map);
    const DeepSkyCatalogue deepSky = loadShippedDeepSkyCatalogue();
    // The command line is UTF-8: its Greek letters are spelled out before the bytes are widened.
    const NamedThing found =
        lookUpName(core::stringw(latinDesignation(name).c_str()), {stars, &deepSky});
    int code = 0;
    if (found.kind == NamedThing::Kind::none) {
        fprintf(stderr,
                "orbivane: --print-object \"%s\": nothing of that name: no body, star or deep-sky "
                "object\n",
                name.c_str());
        code = 2;
    } else {
        const ConstellationSpans spans = loadShippedConstellationSpans();
        fprintf(out, "kind,name,designations,ra_deg,dec_deg,magnitude,constellation\n");
        if (found.kind == NamedThing::Kind::star)
            printStar(*stars, found.index, spans, out);
        else if (found.kind == NamedThing::Kind::deepSky)
            printDeepSky(deepSky.objects[static_cast<size_t>(found.index)], spans, out);
        else
            printBody(found.index, spans, out);
    }
    fflush(out);
    clearBodyCatalog();
    forgetObjectLookups();
    releaseDescriptionTable();
    closeWindowlessScene();
    return code;
}
