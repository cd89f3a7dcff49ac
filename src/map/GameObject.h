// The base of every map object: number, kind code, name and the scene node that shows it.
#pragma once

#include <irrlicht.h>

class GameObject {
  public:
    GameObject();
    virtual ~GameObject();

    // Readers of the shared child elements; each consumes its element up to its end tag.
    void loadObject(irr::io::IXMLReader* xml);
    void loadMaterial(irr::io::IXMLReader* xml);
    void loadRotationAnimator(irr::io::IXMLReader* xml);
    void loadFlyCircleAnimator(irr::io::IXMLReader* xml);

    irr::s32 id;
    irr::s32 kind;
    irr::core::stringc name;
    irr::scene::ISceneNode* node;
};
