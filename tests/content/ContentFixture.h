// The built run-time folder loaded on the NULL driver the way start-up loads it: data.dat mounted,
// the fourteen maps and the descriptions read. The scene is moved by setting the simulated clock.
#pragma once

#include "map/MapDescriptions.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <memory>
#include <string>

class GameObject;

class ContentTest : public testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static GameObject* object(const char* name);
    static irr::scene::ISceneNode* node(const char* name);
    // Moves the scene to a moment (Julian date, UT).
    static void animateTo(double jd);
    // Absolute position of a named object's node.
    static irr::core::vector3df position(const char* name);
    // Rotation part of a node's absolute transformation applied to a direction, normalised.
    static irr::core::vector3df direction(const char* name, const irr::core::vector3df& local);

    // The pole a body turns counter-clockwise about, from its node's turn between the moments
    // jd and jd + days (unit vector); the scene's left-handedness is accounted for.
    static irr::core::vector3df spinPole(const char* name, double jd, double days);
    // Absolute position of the vertex of a body's mesh nearest to texture coordinates (u, v).
    static irr::core::vector3df surfacePoint(const char* name, irr::f32 u, irr::f32 v);

    static std::string loadLog;
    static MapDescriptions* descriptions;

  private:
    static std::unique_ptr<TestEngine> engine;
    static std::string previousDir;
};

// Ecliptic longitude in degrees (0 to 360) of a scene position seen from the origin: +X is 0,
// +Z 90.
double eclipticLongitude(const irr::core::vector3df& v);
// Signed difference a - b of two angles in degrees, in -180 to 180.
double angleDifference(double a, double b);

// For the life of a test that checks the comets' and asteroids' grown places: their paths grow
// at once instead of in the background.
struct PathsGrownAtOnce {
    PathsGrownAtOnce();
    ~PathsGrownAtOnce();
};
