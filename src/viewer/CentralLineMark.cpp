// A line-strip node hung on the Earth, in the globe's own frame.
#include "viewer/CentralLineMark.h"

#include "base/AppContext.h"
#include "clock/SimClock.h"
#include "map/GameObject.h"
#include "nav/BodyCatalog.h"

#include <irrlicht.h>

#include <cmath>

using namespace irr;

namespace {

// Above the cloud layer (1.01 radii), so that the clouds never hide it.
constexpr f32 lineRadius = 1.015f;
constexpr double shownDays = 4.0 / 24.0;

// A ground spot in the globe's mesh frame: x toward longitude 0, y toward the south pole and z
// toward the west, as the globe's spin turns it.
core::vector3df meshPoint(const GroundSpot& spot) {
    const double lat = spot.latitude * M_PI / 180.0, lon = spot.longitude * M_PI / 180.0;
    return core::vector3df(static_cast<f32>(std::cos(lat) * std::cos(lon)),
                           static_cast<f32>(-std::sin(lat)),
                           static_cast<f32>(-std::cos(lat) * std::sin(lon))) *
           lineRadius;
}

class CentralLineNode : public scene::ISceneNode {
  public:
    CentralLineNode(scene::ISceneNode* earth, const std::vector<GroundSpot>& line,
                    double greatestTt)
        : ISceneNode(earth, earth->getSceneManager(), -1), greatest(greatestTt) {
        setAutomaticCulling(scene::EAC_OFF);
        material.Lighting = false;
        material.Thickness = 2.0f;
        const video::SColor colour(255, 255, 120, 40);
        for (const GroundSpot& spot : line) {
            indices.push_back(static_cast<u32>(vertices.size()));
            vertices.emplace_back(meshPoint(spot), core::vector3df(0, 1, 0), colour,
                                  core::vector2df(0, 0));
        }
    }

    bool inItsHours() const { return std::fabs(simulationClock().jdTt() - greatest) < shownDays; }

    void OnRegisterSceneNode() override {
        if (IsVisible && inItsHours() && vertices.size() > 1)
            SceneManager->registerNodeForRendering(this, scene::ESNRP_SOLID);
        ISceneNode::OnRegisterSceneNode();
    }

    const core::aabbox3d<f32>& getBoundingBox() const override { return box; }
    u32 getMaterialCount() const override { return 1; }
    video::SMaterial& getMaterial(u32) override { return material; }

    void render() override {
        video::IVideoDriver* driver = SceneManager->getVideoDriver();
        driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
        driver->setMaterial(material);
        driver->drawVertexPrimitiveList(vertices.data(), static_cast<u32>(vertices.size()),
                                        indices.data(), static_cast<u32>(vertices.size() - 1),
                                        video::EVT_STANDARD, scene::EPT_LINE_STRIP,
                                        video::EIT_32BIT);
    }

  private:
    double greatest;
    video::SMaterial material;
    core::aabbox3d<f32> box{-1, -1, -1, 1, 1, 1};
    std::vector<video::S3DVertex> vertices;
    std::vector<u32> indices;
};

CentralLineNode* hung = nullptr;

} // namespace

void markCentralLine(const std::vector<GroundSpot>& line, double greatestTt) {
    if (hung) {
        hung->remove();
        hung->drop();
        hung = nullptr;
    }
    const int earth = bodyNamed("Earth");
    if (line.empty() || earth < 0 || !bodies()[earth].object->node)
        return;
    // Held here as well as by the Earth's node, so that a scene cleared under it (another map)
    // leaves a node without a parent rather than a dangling pointer.
    hung = new CentralLineNode(bodies()[earth].object->node, line, greatestTt);
}

bool centralLineShown() {
    return hung && hung->getParent() && hung->inItsHours();
}
