// The "pointcloud" map object: a mesh scene node that receives a randomly generated ring of
// points, with optional billboards and spinning volumes as its children.
#pragma once

#include "map/GameObject.h"
#include "objects/PointcloudParams.h"

class CloudTextures;
struct CloudSpans;

class GamePointcloudObject : public GameObject {
  public:
    // Most points one cloud may have; larger counts are cut to it with an "ERROR: " line, so
    // memory stays bounded whatever a map file asks for (about 80 MB of vertices and indices).
    static constexpr irr::s32 maxPointCount = 2000000;
    // Most billboards and most volumes one cloud may have. Each is a scene node of its own (a
    // volume with its own sphere mesh, a few KB), so a small "everypointat" on a big cloud
    // would otherwise ask for millions of nodes; the points beyond the limit get none.
    static constexpr irr::s32 maxBillboards = 10000;
    static constexpr irr::s32 maxVolumes = 10000;

    GamePointcloudObject();

    // Reads the body of a "pointcloud" element up to its end tag, then generates the cloud.
    void loadElement(irr::io::IXMLReader* xml);

    // Generates the points, billboards and volumes into meshNode (PointCloudBuilder.cpp).
    void buildCloud(PointcloudParams params);

    irr::scene::IMeshSceneNode* meshNode;

  private:
    void applyParamChild(irr::io::IXMLReader* xml, const irr::core::stringc& child,
                         PointcloudParams& params);
    irr::s32 checkedPointCount(irr::s32 requested) const;
    // How many of the points get a billboard (or a volume), held to limit with an "ERROR: " line.
    irr::s32 checkedExtraCount(irr::s32 points, irr::s32 every, irr::s32 limit,
                               const char* part) const;
    CloudSpans checkedSpans(const PointcloudParams& params) const;
    void addBillboard(const irr::core::vector3df& position, CloudTextures& textures);
    void addVolume(const irr::core::vector3df& position, CloudTextures& textures);
};
