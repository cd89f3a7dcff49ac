// The shape models of the small irregular bodies: Phobos and Deimos keep their long axes towards
// Mars, as tidally locked moons do (which only holds when the model's frame was turned into the
// scene's right), and the comets' nuclei are the lumpy bodies they are, not spheres.
#include "content/ContentFixture.h"

#include "clock/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace irr;

namespace {

// A body's long axis (in world axes) and its
// farthest and nearest vertex from the centre, in world units.
struct Extent {
    core::vector3df longAxis;
    f32 longest = 0, shortest = 1e30f;
};

// The direction across which the body is widest: of a few thousand directions spread evenly over
// the sphere, the one with the largest span of the vertices (their density does not count, as
// it would in their second moments: a model may have its vertices crowded at the poles).
core::vector3df widestDirection(const std::vector<core::vector3df>& points) {
    const int count = 3000;
    core::vector3df best;
    f32 widest = 0;
    for (int k = 0; k < count; ++k) {
        const double z = 1.0 - (k + 0.5) * 2.0 / count, r = std::sqrt(1.0 - z * z);
        const double turn = k * M_PI * (3.0 - std::sqrt(5.0));
        const core::vector3df d(static_cast<f32>(r * std::cos(turn)),
                                static_cast<f32>(r * std::sin(turn)), static_cast<f32>(z));
        f32 low = 1e30f, high = -1e30f;
        for (const core::vector3df& p : points) {
            low = std::min(low, p.dotProduct(d));
            high = std::max(high, p.dotProduct(d));
        }
        if (high - low > widest) {
            widest = high - low;
            best = d;
        }
    }
    return best;
}

Extent extentOf(scene::ISceneNode* body) {
    Extent extent;
    auto* meshNode = static_cast<scene::IAnimatedMeshSceneNode*>(body);
    const scene::IMesh* mesh = meshNode->getMesh()->getMesh(0);
    const core::matrix4& toWorld = body->getAbsoluteTransformation();
    const core::vector3df centre = body->getAbsolutePosition();
    std::vector<core::vector3df> points;
    for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
        const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
        for (u32 i = 0; i < buffer->getVertexCount(); ++i) {
            core::vector3df p = buffer->getPosition(i);
            toWorld.transformVect(p);
            const f32 r = p.getDistanceFrom(centre);
            extent.longest = std::max(extent.longest, r);
            extent.shortest = std::min(extent.shortest, r);
            points.push_back(p - centre);
        }
    }
    extent.longAxis = widestDirection(points);
    return extent;
}

TEST_F(ContentTest, MarsMoonsPointTheirLongAxesAtMarsAndNucleiAreLumpy) {
    for (double jd : {julianDate({2026, 12, 17}, 12, 0, 0), julianDate({1877, 8, 18}, 0, 0, 0)}) {
        animateTo(jd);
        for (const char* moon : {"Phobos", "Deimos"}) {
            const Extent extent = extentOf(node(moon));
            const core::vector3df toMars = position("Mars") - position(moon);
            // Either end of the long axis may face Mars; the orbit's eccentricity and the model's
            // own longitude 0 leave a few degrees.
            const double cosine =
                std::fabs(extent.longAxis.dotProduct(toMars)) / toMars.getLength();
            EXPECT_GT(cosine, std::cos(15.0 * M_PI / 180)) << moon << " at " << jd;
        }
    }
    for (const char* nucleus : {"Halley", "Churyumov-Gerasimenko", "Phobos"}) {
        const Extent extent = extentOf(node(nucleus));
        EXPECT_GT(extent.longest / extent.shortest, 1.5f) << nucleus;
    }
}

} // namespace
