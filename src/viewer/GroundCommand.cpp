// Standing at the chosen place.
#include "viewer/GroundCommand.h"

#include "nav/BodyCatalog.h"
#include "nav/GroundView.h"
#include "nav/NavCamera.h"
#include "nav/NavState.h"
#include "nav/WorldFrame.h"
#include "place/CurrentPlace.h"

bool standAtPlace() {
    if (!hasPlace()) {
        showHint(L"No place chosen: Y chooses where you stand");
        return false;
    }
    const Place& place = currentPlace();
    const int body = bodyNamed(place.body);
    if (body < 0) {
        showHint(L"The place's body is not in this scene");
        return false;
    }
    cancelFlight();
    chooseTrueLayout(true, false);
    standOnGround({body, place.latitudeDeg, place.longitudeDeg, place.heightM / 1000.0});
    return true;
}

void toggleGround() {
    if (!onGround()) {
        if (standAtPlace())
            showHint(L"On the ground: drag to look round, J to leave");
        return;
    }
    const int body = groundSpot().body;
    leaveGround();
    goToBody(body);
}

void followPlaceOnGround() {
    if (!onGround())
        return;
    const double azimuth = groundAzimuthDeg(), altitude = groundAltitudeDeg();
    if (standAtPlace())
        lookFromGround(azimuth, altitude);
    else
        leaveGround();
}
