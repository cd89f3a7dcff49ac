// The built run-time folder loaded on the NULL driver the way start-up loads it: data.dat mounted,
// the fourteen maps and the descriptions read, with the engine timer held at 0 while loading so
// that every animator counts from timer value 0 (2007-06-07 00:00).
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
    // Moves the scene to a timer value (simulated seconds since 2007-06-07 00:00).
    static void animateTo(irr::u32 timer);
    // Absolute position of a named object's node.
    static irr::core::vector3df position(const char* name);
    // Rotation part of a node's absolute transformation applied to a direction, normalised.
    static irr::core::vector3df direction(const char* name, const irr::core::vector3df& local);

    // The pole a body turns counter-clockwise about, from its node's turn between timer values
    // at and at + dt (unit vector); the scene's left-handedness is accounted for.
    static irr::core::vector3df spinPole(const char* name, irr::u32 at, irr::u32 dt);
    // Absolute position of the vertex of a body's mesh nearest to texture coordinates (u, v).
    static irr::core::vector3df surfacePoint(const char* name, irr::f32 u, irr::f32 v);

    static std::string loadLog;
    static MapDescriptions* descriptions;

  private:
    static std::unique_ptr<TestEngine> engine;
    static std::string previousDir;
};

// Seconds from 2007-06-07 00:00 UT to the given Julian date.
irr::u32 timerAtJulianDate(double jd);
// Ecliptic longitude in degrees (0 to 360) of a scene position seen from the origin: +X is 0,
// +Z 90.
double eclipticLongitude(const irr::core::vector3df& v);
// Signed difference a - b of two angles in degrees, in -180 to 180.
double angleDifference(double a, double b);
