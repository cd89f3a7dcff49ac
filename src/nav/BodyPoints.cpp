// The points drawn for the bodies under a pixel and a half.
#include "nav/BodyPoints.h"
#include "clock/Frames.h"

#include "base/AppContext.h"
#include "events/SkyFacts.h"
#include "map/GameObject.h"
#include "motion/WorldLayout.h"
#include "nav/BodyCatalog.h"
#include "nav/ScreenPick.h"
#include "nav/ScreenView.h"
#include "objects/StarLook.h"

#include <algorithm>
#include <cmath>

using namespace irr;

void drawBodyPoints(const ScreenView&, const std::vector<BodyDisc>& discs) {
    const int sun = sunBody();
    if (sun < 0 || !bodies()[sun].object->node)
        return;
    const Vec3d sunAt = toVec3d(bodies()[sun].object->node->getAbsolutePosition());
    const Vec3d eye = toVec3d(appContext.smgr->getActiveCamera()->getAbsolutePosition());
    video::IVideoDriver* driver = appContext.driver;
    for (size_t i = 0; i < discs.size(); ++i) {
        const BodyDisc& disc = discs[i];
        if (!disc.inFront || disc.radius >= bodyPointPixels || hiddenBehindAnother(discs, int(i)))
            continue;
        const GameObject& object = *bodies()[disc.body].object;
        const Vec3d at = toVec3d(object.node->getAbsolutePosition());
        const double distanceKm = at.getDistanceFrom(eye) * kmPerTrueUnit;
        double magnitude = 0.0;
        if (disc.body == sun) {
            magnitude = sunMagnitude(distanceKm / kmPerAu);
        } else {
            const Vec3d toSun = sunAt - at, toEye = eye - at;
            const double angle =
                toSun.getLength() > 0 && toEye.getLength() > 0
                    ? std::acos(std::clamp(toSun.dotProduct(toEye) /
                                               (toSun.getLength() * toEye.getLength()),
                                           -1.0, 1.0))
                    : 0.0;
            magnitude =
                reflectedMagnitude(object.trueRadiusKm, toSun.getLength() * kmPerTrueUnit / kmPerAu,
                                   distanceKm, angle);
        }
        const StarPoint look = starPoint(static_cast<float>(magnitude));
        if (look.brightness <= 0.02f)
            continue;
        const u32 level = static_cast<u32>(255 * look.brightness);
        const video::SColor colour(255, level, level, static_cast<u32>(level * 0.92f));
        const s32 half = look.size / 2;
        const s32 x = static_cast<s32>(disc.x) - half, y = static_cast<s32>(disc.y) - half;
        driver->draw2DRectangle(colour, core::rect<s32>(x, y, x + look.size, y + look.size));
    }
}
