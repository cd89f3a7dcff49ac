// Body classes from the scene graph and the two label styles.
#include "nav/LabelStyle.h"

#include "base/AppContext.h"
#include "map/GameObject.h"
#include "motion/OrbitAnimator.h"

using namespace irr;

BodyClass bodyClassOf(const GameObject& object) {
    // The body's own node, or the carrier it hangs on, moves on the orbit.
    scene::ISceneNode* carrier = object.node;
    const OrbitAnimator* orbit = carrier ? orbitAnimatorOf(carrier) : nullptr;
    if (!orbit && carrier && carrier->getParent()) {
        carrier = carrier->getParent();
        orbit = orbitAnimatorOf(carrier);
    }
    if (!orbit)
        return BodyClass::other;
    if (orbit->source.solarScale)
        return BodyClass::minor;
    scene::ISceneNode* primary = carrier->getParent();
    return primary && primary->getParent() ? BodyClass::moon : BodyClass::planet;
}

gui::IGUIFont* labelFontOf(const GameObject& object, gui::IGUIFont* planetFont) {
    if (bodyClassOf(object) != BodyClass::minor)
        return planetFont;
    gui::IGUIFont* small = appContext.guienv->getFont("media_fonts/SegoeUI_9px.xml");
    return small ? small : planetFont;
}
