// Body orientation from the clock.
#include "motion/SpinAnimator.h"

#include "clock/SimClock.h"
#include "motion/LightTime.h"

using namespace irr;

namespace {

void setColumn(core::matrix4& m, int column, const Vec3d& v) {
    const core::vector3df f = toFloat(v);
    m[column * 4 + 0] = f.X;
    m[column * 4 + 1] = f.Y;
    m[column * 4 + 2] = f.Z;
}

} // namespace

core::matrix4 surfaceRotation(const BodyAxes& axes) {
    // East is pole x meridian in the right-handed ecliptic frame; the scene's axes are that frame
    // mirrored, which the signs of the local axes above make up for.
    const Vec3d east = axes.pole.crossProduct(axes.meridian);
    core::matrix4 m;
    setColumn(m, 0, eclipticToScene(axes.meridian));
    setColumn(m, 1, eclipticToScene(-axes.pole));
    setColumn(m, 2, eclipticToScene(-east));
    return m;
}

void SpinAnimator::animateNode(scene::ISceneNode* node, u32) {
    if (!node)
        return;
    // The body turned as it was when the light seen now left it.
    const SimClock& clock = simulationClock();
    const double jdTt = lightTimeMoment(node, clock.jdTt());
    core::matrix4 wanted =
        surfaceRotation(bodyAxes(model, jdTt, clock.jdUt() - (clock.jdTt() - jdTt)));
    if (scene::ISceneNode* parent = node->getParent()) {
        core::matrix4 parentTurn;
        parentTurn.setRotationDegrees(parent->getAbsoluteTransformation().getRotationDegrees());
        core::matrix4 inverse;
        if (parentTurn.getInverse(inverse))
            wanted = inverse * wanted;
    }
    node->setRotation(wanted.getRotationDegrees());
}

scene::ISceneNodeAnimator* SpinAnimator::createClone(scene::ISceneNode*, scene::ISceneManager*) {
    return new SpinAnimator(model);
}
