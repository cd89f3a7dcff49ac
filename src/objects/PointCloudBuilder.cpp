// Point cloud generation: the random points, in their fixed order of draws, and the mesh that
// holds them (a member of GamePointcloudObject).
#include "base/AppContext.h"
#include "base/Log.h"
#include "map/GameMap.h"
#include "objects/CloudDraws.h"
#include "objects/CloudTextures.h"
#include "objects/GamePointcloudObject.h"
#include "objects/RandomDraw.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace {

// Five draws: angle, radius for x, radius for z, height, grey level.
video::S3DVertex drawPoint(const PointcloudParams& params, const CloudSpans& spans) {
    // The angle is taken as radians, from 0 to 327.67.
    const f32 angle = static_cast<f32>((drawRandom() % 36000) / 100.0);
    const f32 cosine = static_cast<f32>(std::cos(angle));
    const f32 x = static_cast<f32>(
        (remainderOf(drawRandom(), spans.radius) + static_cast<double>(params.radiusFrom)) *
        cosine);
    const f32 sine = static_cast<f32>(std::sin(angle));
    const f32 z = static_cast<f32>(
        (remainderOf(drawRandom(), spans.radius) + static_cast<double>(params.radiusFrom)) * sine);
    const f32 y = static_cast<f32>(remainderOf(drawRandom(), spans.height) +
                                   static_cast<double>(params.heightFrom));
    const s64 grey = static_cast<s64>(remainderOf(drawRandom(), spans.bright)) + spans.brightBase;
    const u32 level = static_cast<u32>(grey & 0xff); // wraps, also for a negative level
    return video::S3DVertex(x, y, z, 0.0f, 0.0f, 1.0f, video::SColor(255, level, level, level),
                            0.0f, 0.0f);
}

// 16-bit indices reach point 65535; larger clouds take 32-bit indices so that every point is
// drawn.
constexpr u32 maxShortIndexPoints = 65536;

scene::CDynamicMeshBuffer* createPointBuffer(u32 count) {
    auto* buffer = new scene::CDynamicMeshBuffer(
        video::EVT_STANDARD, count > maxShortIndexPoints ? video::EIT_32BIT : video::EIT_16BIT);
    buffer->getVertexBuffer().set_used(count);
    return buffer;
}

template <typename Index> void writeIndices(void* data, u32 count) {
    Index* indices = static_cast<Index*>(data);
    for (u32 i = 0; i < count * 3; ++i)
        indices[i] = static_cast<Index>(i / 3);
}

// Each point is a triangle of its own with all three corners on it. The engine draws the list
// as triangles shown by their corners; a triangle spanning three far-apart points would be cut
// by the window's edges, and the corners made by the cut would show as a row of dots along the
// bottom and the left edge. A point-sized triangle lies wholly inside or wholly outside.
void fillIndices(scene::CDynamicMeshBuffer* buffer, u32 count) {
    scene::IIndexBuffer& indices = buffer->getIndexBuffer();
    indices.set_used(count * 3);
    if (indices.getType() == video::EIT_16BIT)
        writeIndices<u16>(indices.pointer(), count);
    else
        writeIndices<u32>(indices.pointer(), count);
}

// The limits of the registry the cloud belongs to; the program's own without one.
const SceneLimits& sceneLimits() {
    static const SceneLimits programLimits;
    return appContext.map ? appContext.map->limits : programLimits;
}

} // namespace

// Held to the limit of one cloud and to what the registry's budget of all clouds has left.
s32 GamePointcloudObject::checkedPointCount(s32 requested) const {
    const s32 wanted = std::min(requested, sceneLimits().cloudPoints);
    const s32 granted =
        appContext.map ? appContext.map->takeCloudPoints(wanted) : std::max(wanted, 0);
    if (requested < 0)
        logMessage("ERROR: point cloud %s asks for %d points; it gets none!", name.c_str(),
                   requested);
    else if (granted < requested)
        logMessage("ERROR: point cloud %s asks for %d points; only %d are generated!", name.c_str(),
                   requested, granted);
    return granted;
}

s32 GamePointcloudObject::checkedExtraCount(s32 points, s32 every, s32 limit,
                                            const char* part) const {
    if (every <= 0 || points <= 0)
        return 0;
    const s32 wanted = (points - 1) / every + 1;
    if (wanted <= limit)
        return wanted;
    logMessage("ERROR: point cloud %s asks for %d %s; only the first %d are made!", name.c_str(),
               wanted, part, limit);
    return limit;
}

CloudSpans GamePointcloudObject::checkedSpans(const PointcloudParams& params) const {
    CloudSpans spans;
    spans.radius = truncateToS32(static_cast<double>(params.radiusTo) - params.radiusFrom);
    spans.height = truncateToS32(static_cast<double>(params.heightTo) - params.heightFrom);
    spans.bright =
        truncateToS32((static_cast<double>(params.brightTo) - params.brightFrom) * 255.0);
    spans.brightBase = truncateToS32(params.brightFrom * 255.0);
    if (spans.radius == 0)
        logMessage("ERROR: radiusrange %g to %g of point cloud %s is less than 1 wide; every "
                   "point gets the radius %g!",
                   params.radiusFrom, params.radiusTo, name.c_str(), params.radiusFrom);
    if (spans.height == 0)
        logMessage("ERROR: heightrange %g to %g of point cloud %s is less than 1 wide; every "
                   "point gets the height %g!",
                   params.heightFrom, params.heightTo, name.c_str(), params.heightFrom);
    if (spans.bright == 0)
        logMessage("ERROR: brightrange %g to %g of point cloud %s is less than 1/255 wide; every "
                   "point gets the grey level %d!",
                   params.brightFrom, params.brightTo, name.c_str(), spans.brightBase & 0xff);
    return spans;
}

void GamePointcloudObject::buildCloud(PointcloudParams params) {
    const s32 count = checkedPointCount(params.pointCount);
    const CloudSpans spans = checkedSpans(params);
    const s32 billboardCount = checkedExtraCount(count, params.billboardEvery,
                                                 sceneLimits().cloudBillboards, "billboards");
    const s32 volumeCount =
        checkedExtraCount(count, params.volumeEvery, sceneLimits().cloudVolumes, "volumes");
    CloudTextures billboardTextures(name, "billboards", params.billboardTextures,
                                    params.billboardTextureCount, params.billboardEvery > 0);
    CloudTextures volumeTextures(name, "volumes", params.volumeTextures, params.volumeTextureCount,
                                 params.volumeEvery > 0);
    // Written in place: the buffer is sized once, so no second copy of the points is made.
    scene::CDynamicMeshBuffer* buffer = createPointBuffer(static_cast<u32>(count));
    video::S3DVertex* vertices = buffer->getVertexBuffer().pointer();
    for (s32 i = 0; i < count; ++i) {
        vertices[i] = drawPoint(params, spans);
        if (params.billboardEvery > 0 && i % params.billboardEvery == 0 &&
            i / params.billboardEvery < billboardCount)
            addBillboard(vertices[i].Pos, billboardTextures);
        if (params.volumeEvery > 0 && i % params.volumeEvery == 0 &&
            i / params.volumeEvery < volumeCount)
            addVolume(vertices[i].Pos, volumeTextures);
    }
    fillIndices(buffer, static_cast<u32>(count));
    buffer->getMaterial() = meshNode->getMaterial(0);

    const core::aabbox3df box(-params.radiusTo, params.heightFrom, -params.radiusTo,
                              params.radiusTo, params.heightTo, params.radiusTo);
    buffer->setBoundingBox(box);
    scene::SMesh* mesh = new scene::SMesh();
    mesh->addMeshBuffer(buffer);
    buffer->drop();
    // The points never change: the renderer keeps them instead of receiving them every frame.
    mesh->setHardwareMappingHint(scene::EHM_STATIC);
    meshNode->setMesh(mesh);
    mesh->drop();
    meshNode->getMesh()->setBoundingBox(box);
}
