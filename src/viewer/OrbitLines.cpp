// The scene node of the orbit lines and the choice of orbits it draws.
#include "viewer/OrbitLines.h"
#include "nav/CameraRig.h"

#include "base/AppContext.h"
#include "clock/SampledEphemeris.h"
#include "clock/SceneScale.h"
#include "clock/SimClock.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "motion/CometGlow.h"
#include "motion/OrbitAnimator.h"
#include "motion/WorldLayout.h"
#include "nav/NavState.h"
#include "viewer/OrbitSampler.h"
#include "viewer/ViewerState.h"

#include <vector>

using namespace irr;

namespace {

// Gravitational parameters: the Sun's (Gauss's constant squared, AU^3/day^2) and the Earth's and
// Moon's together (403503.2 km^3/s^2 in km^3/day^2). A planet's own mass is left out: the line
// still passes through the planet, which is what shows.
constexpr double muSun = 0.01720209895 * 0.01720209895;
constexpr double muEarthMoon = 403503.2 * 86400.0 * 86400.0;

} // namespace

bool orbitLineShape(const OrbitSource& source, double jdTt, OrbitShape& shape) {
    if (source.theory) {
        // The osculating ellipse of the theory's place, so that the moon sits on its line; the
        // planet's pull from the mean elements' period and size (Kepler's third law).
        // A place scaled to a barycentre (OrbitSource::scale) moves on an ellipse as much smaller.
        const KeplerElements& mean = source.elementsAt(jdTt);
        const double n = mean.n * degToRad, h = 0.01, a = mean.a * source.scale;
        const Vec3d v = (source.truePosition(jdTt + h) - source.truePosition(jdTt - h)) / (2.0 * h);
        return shapeOfState(source.truePosition(jdTt), v, n * n * a * a * a, shape);
    }
    if (source.integrated()) {
        // The osculating ellipse of the integrated path at the moment, so that the body sits on
        // its line however far the planets have turned the elements; open at the moment (a
        // comet thrown out), the line of its elements.
        const double h = 0.05;
        const Vec3d v = (source.truePosition(jdTt + h) - source.truePosition(jdTt - h)) / (2.0 * h);
        if (shapeOfState(source.truePosition(jdTt), v,
                         muSun * source.scale * source.scale * source.scale, shape))
            return true;
    }
    if (!source.fromEphemeris) {
        shape = shapeOfElements(source.elementsAt(jdTt), jdTt);
        shape.a *= source.scale;
        return true;
    }
    const double h = ephemerisGridStep(source.body) / 8.0;
    const Vec3d r = sampledEphemerisPosition(source.body, jdTt);
    const Vec3d v = (sampledEphemerisPosition(source.body, jdTt + h) -
                     sampledEphemerisPosition(source.body, jdTt - h)) /
                    (2.0 * h);
    if (!shapeOfState(r, v, source.body == EphemerisBody::moon ? muEarthMoon : muSun, shape))
        return false;
    shape.a *= source.scale;
    return true;
}

namespace {

Vec3d toDouble(const core::vector3df& v) {
    return Vec3d(v.X, v.Y, v.Z);
}

class OrbitLinesNode : public scene::ISceneNode {
  public:
    OrbitLinesNode(scene::ISceneNode* parent, scene::ISceneManager* manager)
        : ISceneNode(parent, manager, -1) {
        setAutomaticCulling(scene::EAC_OFF);
        material.Lighting = false;
        material.ZWriteEnable = false;
        material.MaterialType = video::EMT_TRANSPARENT_VERTEX_ALPHA;
        material.Thickness = 1.0f;
    }

    void OnRegisterSceneNode() override {
        if (IsVisible && !cameraRig.galaxyView)
            SceneManager->registerNodeForRendering(this, scene::ESNRP_TRANSPARENT);
        ISceneNode::OnRegisterSceneNode();
    }

    const core::aabbox3d<f32>& getBoundingBox() const override { return box; }
    u32 getMaterialCount() const override { return 1; }
    video::SMaterial& getMaterial(u32) override { return material; }

    void render() override {
        scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
        GameMap* map = appContext.map;
        if (!camera || !map)
            return;
        const f32 height =
            static_cast<f32>(SceneManager->getVideoDriver()->getViewPort().getHeight());
        const double pixelAngle = camera->getFOV() / std::max(height, 1.0f);
        const double jdTt = simulationClock().jdTt();
        scene::ISceneNode* riddenCarrier = riddenBodyCarrier();
        for (s32 i = 0; i < map->getObjectCount(); ++i) {
            scene::ISceneNode* node = map->getObject(i)->node;
            const OrbitAnimator* orbit = node ? orbitAnimatorOf(node) : nullptr;
            if (!orbit || !node->getParent() || !orbitLineWanted(orbit->source))
                continue;
            scene::ISceneNode* primary = node->getParent();
            if (primary != SceneManager->getRootSceneNode() && primary != riddenCarrier)
                continue;
            drawOrbit(*orbit, primary, toDouble(camera->getAbsolutePosition()), pixelAngle, jdTt,
                      colourOf(*orbit, node));
        }
    }

  private:
    // The carrier of the body the camera rides with, whose moons' orbits are drawn too.
    static scene::ISceneNode* riddenBodyCarrier() {
        GameObject* ridden =
            cameraRig.lookFromIndex >= 1 ? listedObject(cameraRig.lookFromIndex) : nullptr;
        return ridden && ridden->node ? ridden->node->getParent() : nullptr;
    }

    // By kind, so that the planets' orbits are told from the rest at a glance, and the comets'
    // long ellipses, which cross the whole view, stay faint.
    video::SColor colourOf(const OrbitAnimator& orbit, scene::ISceneNode* node) const {
        if (node->getParent() != SceneManager->getRootSceneNode())
            return video::SColor(100, 150, 190, 150); // moons
        if (!orbit.source.solarScale)
            return video::SColor(110, 120, 160, 210); // planets
        if (carriesComet(node))
            return video::SColor(60, 150, 210, 220); // comets
        return video::SColor(100, 200, 170, 110);    // dwarf planets and asteroids
    }

    // Where and how large the orbit is drawn: in the overview round its primary's node; with a
    // true share the Sun stands at the layout's origin, and the orbit's size blends towards
    // its true one (the solar mapping of the overview is no scale and gives way at once).
    OrbitPlacement placementOf(const OrbitAnimator& orbit, scene::ISceneNode* primary) const {
        const double share = worldLayout().trueShare;
        const OrbitSource& source = orbit.source;
        Vec3d centre = toDouble(primary->getAbsolutePosition());
        if (share <= 0.0)
            return {centre, source.sceneRadius / source.meanDistance, source.solarScale};
        if (primary == SceneManager->getRootSceneNode())
            centre = -worldLayout().origin;
        const double overview =
            source.solarScale ? sceneDistanceOfAu(1.0) : source.sceneRadius / source.meanDistance;
        const double trueScale = source.kmPerUnit() / kmPerTrueUnit;
        return {centre, overview * (1.0 - share) + trueScale * share, false};
    }

    void drawOrbit(const OrbitAnimator& orbit, scene::ISceneNode* primary, const Vec3d& camera,
                   double pixelAngle, double jdTt, video::SColor colour) {
        OrbitShape shape;
        if (!orbitLineShape(orbit.source, jdTt, shape))
            return;
        const OrbitPlacement placement = placementOf(orbit, primary);
        points.clear();
        sampleOrbit(shape, placement, camera, pixelAngle, points);
        vertices.resize(points.size());
        indices.resize(points.size());
        for (size_t k = 0; k < points.size(); ++k) {
            vertices[k] = video::S3DVertex(toFloat(points[k]), core::vector3df(0, 1, 0), colour,
                                           core::vector2df(0, 0));
            indices[k] = static_cast<u32>(k);
        }
        video::IVideoDriver* driver = SceneManager->getVideoDriver();
        driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
        driver->setMaterial(material);
        driver->drawVertexPrimitiveList(vertices.data(), static_cast<u32>(vertices.size()),
                                        indices.data(), static_cast<u32>(vertices.size() - 1),
                                        video::EVT_STANDARD, scene::EPT_LINE_STRIP,
                                        video::EIT_32BIT);
    }

    video::SMaterial material;
    core::aabbox3d<f32> box{-1, -1, -1, 1, 1, 1};
    std::vector<Vec3d> points;
    std::vector<video::S3DVertex> vertices;
    std::vector<u32> indices;
};

scene::ISceneNode* linesNode = nullptr;
bool minorShown = false;

} // namespace

void addOrbitLines() {
    scene::ISceneManager* smgr = appContext.smgr;
    linesNode = new OrbitLinesNode(smgr->getRootSceneNode(), smgr);
    linesNode->setVisible(false);
    linesNode->drop();
    minorShown = false;
}

void toggleOrbitLines() {
    if (linesNode)
        linesNode->setVisible(!linesNode->isVisible());
}

bool orbitLinesVisible() {
    return linesNode && linesNode->isVisible();
}

void toggleMinorOrbitLines() {
    minorShown = !minorShown;
    if (minorShown && linesNode)
        linesNode->setVisible(true);
    showHint(minorShown ? L"Orbits of the comets, asteroids and dwarf planets shown"
                        : L"Orbits of the planets and moons only");
}

bool orbitLineWanted(const OrbitSource& source) {
    return !source.solarScale || minorShown;
}
