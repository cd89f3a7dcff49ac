// buildViewer: the scene, the maps, the cameras, the labels and the interface, in start-up order.
#include "base/AppContext.h"
#include "base/EngineAdaptation.h"
#include "base/Log.h"
#include "base/StartupProfile.h"
#include "clock/ClockControls.h"
#include "light/BodyLighting.h"
#include "map/GameMap.h"
#include "map/GameObject.h"
#include "map/ObjectLookup.h"
#include "map/SceneMapFiles.h"
#include "motion/LightTime.h"
#include "nav/CameraRig.h"
#include "nav/Navigation.h"
#include "nav/SkyDome.h"
#include "scene/MapLoader.h"
#include "scene/StoredBodies.h"
#include "viewer/OrbitLines.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerPanels.h"
#include "viewer/ViewerState.h"

#include <cstdlib>
#include <ctime>

using namespace irr;

namespace {

void loadMaps() {
    for (const char* file : sceneMapFiles)
        loadMap(*appContext.map, file);
    loadStoredBodies(*appContext.map);
}

// The galaxy billboard only looks right with the renderers that lack the point-cloud galaxy.
void hideGalaxyBillboardOnOpenGL() {
    if (appContext.driverType != video::EDT_OPENGL)
        return;
    GameObject* billboard = findObjectOnce("Galaxy_Bill");
    if (billboard && billboard->node)
        billboard->node->setVisible(false);
}

// The interface and the labels are drawn at their own size only: their fonts and images get no
// mip-maps, which would cost a third more memory and their making at start-up.
void buildInterface() {
    video::IVideoDriver* driver = appContext.driver;
    bool mipMaps = driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
    loadDescriptionTable("maps/_descriptions.xml");
    buildReadoutPanels();
    styleSkin();
    buildButtonBar();
    buildSideControls();
    // Labels and the overlay, under the fader that comes next.
    buildNavigation();
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipMaps);
}

} // namespace

void resetForStartup() {
    resetViewerState();
    resetNavigation();
    clockControls().reset();
    releaseDescriptionTable();
    forgetObjectLookups();
    resetBodyLighting();
    resetLightTime();
}

namespace {
constexpr unsigned pointCloudSeed = 1986;
} // namespace

void buildViewer() {
    resetForStartup();
    // The belts' and clouds' points come from one seed: a view gives the same picture in every
    // run, which a recording split across machines and a view passed on both need.
    srand(pointCloudSeed);
    setLinearFog(appContext.driver, video::SColor(0, 8, 8, 8), 500.0f, 1200.0f, 0.01f);
    if (!mountZipArchive(appContext.fileSystem, "data.dat"))
        logMessage("ERROR: Media archive \"data.dat\" could not be opened; meshes and textures "
                   "are looked for in the folders only.");
    loadMaps();
    markStartupPhase("maps");
    setUpBodyLighting(appContext.shadows);
    setLightTimeOn(appContext.lightTime);
    markStartupPhase("shaders");
    addOrbitLines();
    // After the maps: the viewer camera is placed once the bodies moved.
    createRigCameras();
    createSkyDome();
    markStartupPhase("orbits");
    buildInterface();
    markStartupPhase("interface");
    viewerState.fader = appContext.guienv->addInOutFader(nullptr, nullptr, -1);
    appContext.device->setWindowCaption(L"Orbivane");
    appContext.cursorControl->setVisible(true);
    simulationClock().setJdUt(julianDateOfUnixTime(static_cast<double>(std::time(nullptr))));
    simulationClock().setRate(ClockControls::defaultRate);
    hideGalaxyBillboardOnOpenGL();
}
