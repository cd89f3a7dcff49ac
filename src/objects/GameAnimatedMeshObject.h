// The "animatedmesh" map object: a mesh file from the engine's mesh cache in an animated mesh node.
#pragma once

#include "map/GameObject.h"

class GameAnimatedMeshObject : public GameObject {
  public:
    // Loads the mesh and creates the node; a mesh that cannot be loaded logs an "ERROR: " line
    // and leaves the object without a node.
    explicit GameAnimatedMeshObject(const irr::core::stringc& meshFile);

    // Reads the body of an "animatedmesh" element up to its end tag.
    void loadElement(irr::io::IXMLReader* xml);

    irr::scene::IAnimatedMeshSceneNode* animatedMeshNode;
};
