// The readers of the "orbit" and "spin" elements, members of GameObject: a body's place from an
// ephemeris, Keplerian elements or a moon theory over mean elements (about a barycentre shared
// with its planet, map/Barycentre.h), and its turn from a rotation model, both following the clock.
// A wrong or missing value is reported and the element dropped, so the body stays where it is; a
// theory that cannot be used leaves the mean elements in charge.
#include "base/Log.h"
#include "map/Barycentre.h"
#include "map/GameObject.h"
#include "map/MoonTheoryFiles.h"
#include "map/NumberAttributes.h"
#include "map/XmlBlock.h"
#include "motion/OrbitAnimator.h"
#include "motion/SpinAnimator.h"

#include <string>

using namespace irr;

namespace {

struct Field {
    const wchar_t* attribute;
    const char* label;
    double* target;
};

// Reads each listed attribute that is present; false (after logging) on a text that is not a
// number.
bool readFields(io::IXMLReader* xml, const Field* fields, int count, const char* element,
                const core::stringc& object) {
    bool good = true;
    for (int i = 0; i < count; ++i) {
        std::string text;
        if (readNumberAttribute(xml, fields[i].attribute, *fields[i].target, text) ==
            NumberRead::invalid) {
            logMessage("ERROR: %s of object %s: %s \"%s\" is not a number!", element,
                       object.c_str(), fields[i].label, text.c_str());
            good = false;
        }
    }
    return good;
}

// More sets than this are a map error, not a body's apparitions.
constexpr size_t maxElementSets = 8;

struct OrbitText {
    OrbitSource source;
    core::stringc body;
    core::stringc scale;
    core::stringc theory, theoryMoon;
    int elementSets = 0;
    bool hasMean = false;
    bool hasPlane = false;
    double planeRa = 0.0, planeDec = 90.0;
    bool hasBarycentre = false;
    core::stringc barycentreBody;
    double barycentreShare = 0.0;
    bool good = true;
};

bool readElements(io::IXMLReader* xml, KeplerElements& k, const core::stringc& object) {
    const Field f[] = {{L"epoch", "epoch", &k.epochJd},
                       {L"a", "a", &k.a},
                       {L"e", "e", &k.e},
                       {L"i", "i", &k.i},
                       {L"node", "node", &k.node},
                       {L"peri", "peri", &k.peri},
                       {L"m", "m", &k.m},
                       {L"n", "n", &k.n},
                       {L"noderate", "noderate", &k.nodeRate},
                       {L"perirate", "perirate", &k.periRate},
                       {L"accel", "accel", &k.acceleration},
                       {L"accelepoch", "accelepoch", &k.accelerationEpochJd},
                       {L"nodeterm", "nodeterm", &k.nodeTerm},
                       {L"nodetermphase", "nodetermphase", &k.nodeTermPhase}};
    return readFields(xml, f, 14, "orbit", object);
}

// A further "elements" child is one more set, kept while there is room.
void readElementSet(io::IXMLReader* xml, OrbitText& o, const core::stringc& object) {
    if (o.elementSets++ == 0) {
        o.good &= readElements(xml, o.source.elements, object);
        return;
    }
    if (o.source.laterElements.size() + 1 >= maxElementSets) {
        if (o.elementSets == static_cast<int>(maxElementSets) + 1)
            logMessage("ERROR: orbit of object %s: more than %d sets of elements!", object.c_str(),
                       static_cast<int>(maxElementSets));
        o.good = false;
        return;
    }
    o.source.laterElements.emplace_back();
    o.good &= readElements(xml, o.source.laterElements.back(), object);
}

void readOrbitChild(io::IXMLReader* xml, const core::stringc& child, OrbitText& o,
                    const core::stringc& object) {
    if (sameName(child, "body")) {
        o.body = readTextAttribute(xml, L"value");
    } else if (sameName(child, "scale")) {
        o.scale = readTextAttribute(xml, L"value");
    } else if (sameName(child, "radius")) {
        const Field f[] = {{L"value", "radius", &o.source.sceneRadius}};
        o.good &= readFields(xml, f, 1, "orbit", object);
    } else if (sameName(child, "mean")) {
        const Field f[] = {{L"value", "mean distance", &o.source.meanDistance}};
        o.good &= readFields(xml, f, 1, "orbit", object);
        o.hasMean = true;
    } else if (sameName(child, "elements")) {
        readElementSet(xml, o, object);
    } else if (sameName(child, "theory")) {
        o.theory = readTextAttribute(xml, L"value");
        o.theoryMoon = readTextAttribute(xml, L"moon");
    } else if (sameName(child, "plane")) {
        const Field f[] = {{L"ra", "plane ra", &o.planeRa}, {L"dec", "plane dec", &o.planeDec}};
        o.good &= readFields(xml, f, 2, "orbit", object);
        o.hasPlane = true;
    } else if (sameName(child, "barycentre")) {
        o.barycentreBody = readTextAttribute(xml, L"body");
        const Field f[] = {{L"share", "barycentre share", &o.barycentreShare}};
        o.good &= readFields(xml, f, 1, "orbit", object);
        o.hasBarycentre = true;
    }
}

// Every set refers to the one plane, wherever the "plane" child stood.
void applyPlane(OrbitText& o) {
    auto apply = [&](KeplerElements& k) {
        k.hasPlane = o.hasPlane;
        k.planeRa = o.planeRa;
        k.planeDec = o.planeDec;
    };
    apply(o.source.elements);
    for (KeplerElements& k : o.source.laterElements)
        apply(k);
}

// What is wrong with the sets of elements, or empty; the set is named when there are several.
std::string elementsProblem(const OrbitSource& s) {
    std::string problem = checkElements(s.elements);
    for (size_t i = 0; problem.empty() && i < s.laterElements.size(); ++i) {
        problem = checkElements(s.laterElements[i]);
        if (!problem.empty())
            return "set " + std::to_string(i + 2) + " of elements: " + problem;
    }
    return s.laterElements.empty() || problem.empty() ? problem : "set 1 of elements: " + problem;
}

// What is wrong with a read orbit, or empty.
std::string orbitProblem(OrbitText& o) {
    OrbitSource& s = o.source;
    s.solarScale = sameName(o.scale, "solar");
    if (!o.scale.empty() && !s.solarScale)
        return std::string("unknown scale \"") + o.scale.c_str() + "\"";
    if (!s.solarScale && !(s.sceneRadius > 0.0))
        return "radius " + std::to_string(s.sceneRadius) + " is not a positive number";
    const bool hasElements = o.elementSets > 0;
    if (!o.body.empty() && hasElements)
        return "gives both a body and elements";
    if (!o.body.empty()) {
        if (!findEphemerisBody(o.body.c_str(), s.body))
            return std::string("no ephemeris for body \"") + o.body.c_str() + "\"";
        s.fromEphemeris = true;
    } else if (!hasElements) {
        return "neither a body nor elements";
    } else {
        applyPlane(o);
        std::string problem = elementsProblem(s);
        if (!problem.empty())
            return problem + " is out of range";
        if (!o.hasMean)
            s.meanDistance = s.elements.a;
    }
    if (!s.solarScale && !(s.meanDistance > 0.0))
        return "mean distance " + std::to_string(s.meanDistance) + " is not a positive number";
    return std::string();
}

// The theory an orbit names, attached when it is known, its file usable and the moon in it;
// otherwise, after an error line, the body keeps its mean elements.
void attachTheory(OrbitText& o, const core::stringc& object) {
    if (o.theory.empty())
        return;
    if (o.source.fromEphemeris) {
        logMessage("ERROR: orbit of object %s: theory \"%s\" needs mean elements, not a body!",
                   object.c_str(), o.theory.c_str());
        return;
    }
    bool known = false;
    std::shared_ptr<const MoonTheory> theory = moonTheory(o.theory.c_str(), known);
    if (!known) {
        logMessage("ERROR: orbit of object %s: unknown theory \"%s\"; the mean elements stay!",
                   object.c_str(), o.theory.c_str());
        return;
    }
    if (!theory)
        return;
    const int moon = theory->moonIndex(o.theoryMoon.c_str());
    if (moon < 0) {
        logMessage("ERROR: orbit of object %s: theory %s has no moon \"%s\"; the mean elements "
                   "stay!",
                   object.c_str(), o.theory.c_str(), o.theoryMoon.c_str());
        return;
    }
    o.source.theory = theory;
    o.source.theoryMoon = moon;
}

} // namespace

void GameObject::loadOrbit(io::IXMLReader* xml) {
    OrbitText orbit;
    core::stringc child;
    while (nextBlockNode(xml, "orbit", child))
        if (xml->getNodeType() == io::EXN_ELEMENT)
            readOrbitChild(xml, child, orbit, name);
    if (!orbit.good)
        return;
    std::string problem = orbitProblem(orbit);
    if (!problem.empty()) {
        logMessage("ERROR: orbit of object %s: %s!", name.c_str(), problem.c_str());
        return;
    }
    attachTheory(orbit, name);
    if (orbit.hasBarycentre && node)
        standAgainstBody(orbit.barycentreBody, orbit.barycentreShare, node, orbit.source, name);
    if (node) {
        scene::ISceneNodeAnimator* animator = new OrbitAnimator(orbit.source);
        node->addAnimator(animator);
        animator->drop();
    }
}

void GameObject::loadSpin(io::IXMLReader* xml) {
    RotationModel model;
    bool good = true, hasPole = false, hasMeridian = false;
    core::stringc child;
    while (nextBlockNode(xml, "spin", child)) {
        if (xml->getNodeType() != io::EXN_ELEMENT)
            continue;
        if (sameName(child, "model")) {
            core::stringc value = readTextAttribute(xml, L"value");
            model.earth = sameName(value, "earth");
            if (!model.earth) {
                logMessage("ERROR: spin of object %s: unknown model \"%s\"!", name.c_str(),
                           value.c_str());
                good = false;
            }
        } else if (sameName(child, "pole")) {
            const Field f[] = {{L"ra", "pole ra", &model.ra0},
                               {L"dec", "pole dec", &model.dec0},
                               {L"rarate", "pole rarate", &model.raRate},
                               {L"decrate", "pole decrate", &model.decRate}};
            good &= readFields(xml, f, 4, "spin", name);
            hasPole = true;
        } else if (sameName(child, "term")) {
            if (model.termCount == RotationModel::maxTerms) {
                logMessage("ERROR: spin of object %s: more than %d terms!", name.c_str(),
                           RotationModel::maxTerms);
                good = false;
                continue;
            }
            RotationTerm& t = model.terms[model.termCount++];
            const Field f[] = {{L"angle", "term angle", &t.angle},
                               {L"rate", "term rate", &t.rate},
                               {L"ra", "term ra", &t.ra},
                               {L"dec", "term dec", &t.dec},
                               {L"w", "term w", &t.w}};
            good &= readFields(xml, f, 5, "spin", name);
        } else if (sameName(child, "meridian")) {
            const Field f[] = {{L"angle", "meridian angle", &model.w0},
                               {L"rate", "meridian rate", &model.wRate},
                               {L"quadratic", "meridian quadratic", &model.wQuadratic}};
            good &= readFields(xml, f, 3, "spin", name);
            hasMeridian = true;
        }
    }
    if (!good)
        return;
    std::string problem = checkRotation(model);
    if (problem.empty() && !model.earth && !(hasPole && hasMeridian))
        problem = "needs a pole and a meridian";
    if (!problem.empty()) {
        logMessage("ERROR: spin of object %s: %s!", name.c_str(), problem.c_str());
        return;
    }
    hasSurface = true;
    if (node) {
        scene::ISceneNodeAnimator* animator = new SpinAnimator(model);
        node->addAnimator(animator);
        animator->drop();
    }
}
