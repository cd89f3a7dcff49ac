// The dome's scene node: its vertices coloured afresh each frame from the Sun's place.
#include "nav/SkyDome.h"

#include "base/AppContext.h"
#include "light/DaySky.h"
#include "map/GameObject.h"
#include "nav/BodyCatalog.h"
#include "nav/CameraRig.h"
#include "nav/GroundView.h"
#include "nav/WorldDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace irr;

namespace {

constexpr double degreesPerRadian = 180.0 / 3.14159265358979323846;
constexpr int domeSteps = 48;
const double ringAltitudes[] = {-2.0, 0.0, 2.0, 5.0, 10.0, 18.0, 30.0, 45.0, 62.0, 78.0, 90.0};
constexpr int ringCount = sizeof(ringAltitudes) / sizeof(ringAltitudes[0]);

double angleBetween(const Vec3d& a, const Vec3d& b) {
    return std::acos(std::clamp(a.dotProduct(b), -1.0, 1.0));
}

// The smallest share of the Sun left by any body in front of it.
double sunlitShare(const Vec3d& eye, const Vec3d& toSun, double sunRadius) {
    double share = 1.0;
    const int sun = sunBody(), standing = groundSpot().body;
    const std::vector<Body>& all = bodies();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (i == sun || i == standing || !all[i].object || !all[i].object->node)
            continue;
        const Vec3d to = bodyCentre(all[i]) - eye;
        const double distance = to.getLength();
        const double radius = bodyRadius(all[i]);
        if (!(distance > radius))
            continue;
        const double angular = std::asin(radius / distance);
        const double separation = angleBetween(Vec3d(to).normalize(), toSun);
        if (separation < angular + sunRadius)
            share = std::min(share, uncoveredShare(sunRadius, angular, separation));
    }
    return share;
}

class SkyDomeNode : public scene::ISceneNode {
  public:
    explicit SkyDomeNode(scene::ISceneManager* smgr)
        : ISceneNode(smgr->getRootSceneNode(), smgr, -1) {
        setAutomaticCulling(scene::EAC_OFF);
        material.Lighting = false;
        material.BackfaceCulling = false;
        material.ZBuffer = video::ECFN_NEVER;
        material.ZWriteEnable = false;
        material.MaterialType = video::EMT_TRANSPARENT_VERTEX_ALPHA;
        for (int ring = 0; ring + 1 < ringCount; ++ring)
            for (int step = 0; step < domeSteps; ++step) {
                const u16 a = static_cast<u16>(ring * (domeSteps + 1) + step);
                const u16 b = static_cast<u16>(a + domeSteps + 1);
                indices.insert(indices.end(),
                               {a, b, static_cast<u16>(a + 1), static_cast<u16>(a + 1), b,
                                static_cast<u16>(b + 1)});
            }
    }

    void OnRegisterSceneNode() override {
        if (IsVisible && onGround() && drawingSkyPass() &&
            skyAirOf(bodies()[groundSpot().body].title.c_str()) != SkyAir::none)
            SceneManager->registerNodeForRendering(this, scene::ESNRP_SKY_BOX);
        ISceneNode::OnRegisterSceneNode();
    }

    void render() override {
        scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
        const int sun = sunBody();
        if (!camera || camera != cameraRig.viewerCamera || sun < 0)
            return;
        const Vec3d eye = toVec3d(camera->getAbsolutePosition());
        const Vec3d sunOffset = bodyCentre(bodies()[sun]) - eye;
        const Vec3d toSun = Vec3d(sunOffset).normalize();
        const double sunRadius =
            std::asin(std::min(1.0, bodyRadius(bodies()[sun]) / sunOffset.getLength()));
        const GroundAxes axes = groundAxesNow();
        const double sunAltitude =
            std::asin(std::clamp(toSun.dotProduct(axes.zenith), -1.0, 1.0)) * degreesPerRadian;
        const double share = sunlitShare(eye, toSun, sunRadius);
        const SkyAir air = skyAirOf(bodies()[groundSpot().body].title.c_str());
        const double reach = std::min(camera->getNearValue() * 10.0, camera->getFarValue() * 0.5);
        vertices.clear();
        for (double altitude : ringAltitudes)
            for (int step = 0; step <= domeSteps; ++step) {
                const Vec3d direction = groundDirection(axes, 360.0 * step / domeSteps, altitude);
                const SkyShade shade =
                    skyShade(air, sunAltitude, altitude,
                             angleBetween(direction, toSun) * degreesPerRadian, share);
                const float cover = std::max(shade.cover, 1e-3f);
                const video::SColorf colour(std::min(1.0f, shade.red / cover),
                                            std::min(1.0f, shade.green / cover),
                                            std::min(1.0f, shade.blue / cover), shade.cover);
                vertices.emplace_back(toFloat(direction * reach), toFloat(axes.zenith),
                                      colour.toSColor(), core::vector2df(0, 0));
            }
        video::IVideoDriver* driver = SceneManager->getVideoDriver();
        core::matrix4 world;
        world.setTranslation(toFloat(eye));
        driver->setTransform(video::ETS_WORLD, world);
        driver->setMaterial(material);
        driver->drawIndexedTriangleList(vertices.data(), static_cast<u32>(vertices.size()),
                                        indices.data(), static_cast<u32>(indices.size() / 3));
    }

    const core::aabbox3d<f32>& getBoundingBox() const override { return box; }
    u32 getMaterialCount() const override { return 1; }
    video::SMaterial& getMaterial(u32) override { return material; }

  private:
    video::SMaterial material;
    core::aabbox3d<f32> box{-1, -1, -1, 1, 1, 1};
    std::vector<video::S3DVertex> vertices;
    std::vector<u16> indices;
};

} // namespace

void createSkyDome() {
    SkyDomeNode* node = new SkyDomeNode(appContext.smgr);
    node->drop();
}

double uncoveredShare(double sunRadius, double coverRadius, double separation) {
    const double r = sunRadius, c = coverRadius, d = separation;
    if (d >= r + c)
        return 1.0;
    if (d <= c - r)
        return 0.0; // the Sun wholly behind
    if (d <= r - c)
        return 1.0 - (c * c) / (r * r); // the body wholly on the Sun's disc
    // The lens where the two discs overlap, as flat discs.
    const double a = std::acos(std::clamp((d * d + r * r - c * c) / (2.0 * d * r), -1.0, 1.0));
    const double b = std::acos(std::clamp((d * d + c * c - r * r) / (2.0 * d * c), -1.0, 1.0));
    const double lens =
        r * r * (a - std::sin(2.0 * a) / 2.0) + c * c * (b - std::sin(2.0 * b) / 2.0);
    return std::clamp(1.0 - lens / (3.14159265358979323846 * r * r), 0.0, 1.0);
}
