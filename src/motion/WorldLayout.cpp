// The layout state and its blends.
#include "motion/WorldLayout.h"
#include "clock/Frames.h"

#include "clock/SceneScale.h"

#include <algorithm>
#include <cmath>

namespace {
WorldLayout layout;
}

const WorldLayout& worldLayout() {
    return layout;
}

void setWorldLayout(double trueShare, const Vec3d& origin) {
    const double share = std::isfinite(trueShare) ? std::clamp(trueShare, 0.0, 1.0) : 0.0;
    const Vec3d kept = share > 0.0 ? origin : Vec3d(0, 0, 0);
    layout.trueShare = share;
    layout.origin = kept;
}

void resetWorldLayout() {
    setWorldLayout(0.0, Vec3d(0, 0, 0));
}

Vec3d blendPlaces(const Vec3d& overview, const Vec3d& trueUnits, double share) {
    return overview * (1.0 - share) + trueUnits * share;
}

double blendSize(double trueFactor, double share) {
    if (!(trueFactor > 0.0) || share <= 0.0)
        return 1.0;
    return std::pow(trueFactor, share);
}

double trueDistanceRatio() {
    return kmPerAu / kmPerTrueUnit / sceneDistanceOfAu(1.0);
}

double distanceFactor(double share) {
    return 1.0 + share * (trueDistanceRatio() - 1.0);
}

double shareOfProgress(double progress) {
    const double p = std::clamp(progress, 0.0, 1.0);
    const double ratio = trueDistanceRatio();
    return (std::pow(ratio, p) - 1.0) / (ratio - 1.0);
}
