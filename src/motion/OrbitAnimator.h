// Places a node on its orbit at the simulated clock's moment: the direction from its parent's
// node is the true one (an ephemeris or Keplerian elements), the distance is the scene orbit
// radius scaled by the true distance over the mean distance, or for a body that crosses the
// planets' orbits the scene's one mapping of true distances from the Sun (clock/SceneScale.h).
#pragma once

#include "clock/Ephemeris.h"
#include "clock/Kepler.h"
#include "clock/MoonTheory.h"
#include "clock/PerturbedOrbit.h"

#include <irrlicht.h>

#include <memory>
#include <vector>

struct OrbitSource {
    bool fromEphemeris = false;
    EphemerisBody body = EphemerisBody::earth;
    // The elements; a body with several published sets (a comet's apparitions, each good near
    // its own epoch) has the others in laterElements, and at any moment the set whose epoch is
    // nearest is used.
    KeplerElements elements;
    std::vector<KeplerElements> laterElements;
    // A moon's dedicated theory and its index there; the elements are then the moon's mean
    // elements, which take over where the theory does not hold (blendedMoonPosition).
    std::shared_ptr<const MoonTheory> theory;
    int theoryMoon = -1;
    // Distance by the solar mapping (unit of the position: AU) instead of radius over mean.
    bool solarScale = false;
    double sceneRadius = 0.0;
    double meanDistance = 1.0; // in the unit of the ephemeris or of the elements' a
    // What the true position is multiplied by. A moon heavy enough to swing its planet (Charon)
    // has elements from the planet's centre while its carrier circles their barycentre, the
    // planet's carrier: it stands 1 - (its share of their mass) of that offset from it.
    double scale = 1.0;
    // A comet's or asteroid's paths under the planets' pull, one per set of elements (the first
    // set's first), shared by the copies of the source; empty for the others, which keep their
    // ellipses (withPaths below fills them).
    std::vector<std::shared_ptr<PerturbedOrbit>> paths;

    // The index of the set of elements in use at a moment (TT): 0 the first, k laterElements[k-1].
    size_t setIndexAt(double jdTt) const;
    // The set of elements in use at a moment (TT).
    const KeplerElements& elementsAt(double jdTt) const;
    // Whether the true position comes from an integrated path.
    bool integrated() const { return !paths.empty(); }
    // True position relative to the primary at a moment (TT), ecliptic J2000.
    Vec3d truePosition(double jdTt) const;
    // Scene offset (scene axes) of a true position.
    Vec3d sceneOffsetOf(const Vec3d& truePosition) const;
    // Kilometres per unit of the true position: the planets' ephemerides, the comets' and
    // asteroids' elements give AU, the Moon's theory and the moons' elements kilometres.
    double kmPerUnit() const;
    // The offset of a true position in the layout drawn now (motion/WorldLayout.h): the
    // overview's, the true one in true units, or their blend.
    Vec3d layoutOffsetOf(const Vec3d& truePosition) const;
};

// The source with integrated paths when it is a comet or asteroid on a closed orbit around the
// Sun (placed by elements on the solar mapping, without a theory), as it is otherwise.
OrbitSource withPaths(const OrbitSource& source);

class OrbitAnimator : public irr::scene::ISceneNodeAnimator {
  public:
    explicit OrbitAnimator(const OrbitSource& source) : source(withPaths(source)) {}

    // Offset from the parent in scene axes at a moment (TT), in the overview.
    Vec3d sceneOffset(double jdTt) const;
    // Offset from the parent in the layout drawn now (motion/WorldLayout.h): the overview's,
    // the true one in true units, or their blend. Worked out once per moment and layout.
    Vec3d layoutOffset(double jdTt) const;
    // The source's true position, kept for the last moment asked: the light time's iteration,
    // the placing and the lighting ask for the same moment several times a frame.
    Vec3d truePosition(double jdTt) const;

    void animateNode(irr::scene::ISceneNode* node, irr::u32 timeMs) override;
    irr::scene::ISceneNodeAnimator* createClone(irr::scene::ISceneNode* node,
                                                irr::scene::ISceneManager* newManager) override;

    const OrbitSource source;

  private:
    mutable double trueJd = -1e300;
    mutable Vec3d trueCached;
    mutable double cachedJd = -1e300;
    mutable double cachedShare = -1.0;
    mutable Vec3d cachedOffset;
};

// Moves a node so that its absolute position is its parent's plus a scene-axes offset, whatever
// turn or scale the parent has.
void placeAtOffsetFromParent(irr::scene::ISceneNode* node, const Vec3d& offset);
// Moves a node to an absolute position, whatever its parent's turn or scale.
void placeAtAbsolute(irr::scene::ISceneNode* node, const Vec3d& position);
// Places a node that an offset from its parent moves: in the overview at its overview offset, else
// at its layout position less the origin, worked out in double. jdTt is the node's own moment
// (its light time taken off, motion/LightTime.h).
void placeInLayout(irr::scene::ISceneNode* node, const Vec3d& overviewOffset, double jdTt);

// The layout position of a node (the sum of its and its primaries' layout offsets, and a body's
// stand-off from its carrier, motion/Counterweight.h), before the origin is subtracted;
// (0, 0, 0) for a node with no orbit above it.
Vec3d layoutPositionOf(const irr::scene::ISceneNode* node, double jdTt);
// The true position of a node from the Sun in kilometres, ecliptic J2000: the same sum of true
// offsets. Every true place (facts, lighting, reports) is taken from here.
Vec3d trueHeliocentricKm(const irr::scene::ISceneNode* node, double jdTt);

// The orbit animator of a node (a body's carrier), or nullptr when it has none.
const OrbitAnimator* orbitAnimatorOf(const irr::scene::ISceneNode* node);
