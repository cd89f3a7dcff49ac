// Reading the remembered view off the viewer and putting it back.
#include "viewer/RememberedViewState.h"

#include "clock/ClockControls.h"
#include "nav/NavState.h"
#include "nav/WorldFrame.h"
#include "objects/StarSky.h"
#include "place/CurrentPlace.h"
#include "viewer/OrbitLines.h"
#include "viewer/ViewerCommands.h"

RememberedView viewToRemember() {
    RememberedView view;
    view.labels = nav.labelsVisible;
    view.orbits = orbitLinesVisible();
    view.constellations = constellationsShown();
    view.trueLayout = trueLayoutChosen();
    const ClockControls& controls = clockControls();
    view.timeSpeed = controls.backwards() ? -controls.speed() : controls.speed();
    view.place = rememberedPlace();
    return view;
}

void showRememberedView(const RememberedView& view) {
    if (view.labels != nav.labelsVisible)
        toggleLabels();
    if (view.orbits != orbitLinesVisible())
        toggleOrbitLines();
    if (view.constellations != constellationsShown())
        toggleConstellations();
    chooseTrueLayout(view.trueLayout, false);
}
