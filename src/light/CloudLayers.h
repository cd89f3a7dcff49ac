// The bodies' cloud layers: a slightly larger globe hung on a lit body ("<body>_Clouds" whose
// parent is the body's node), drawn by the bodies' shader on a blended base with the body's own
// values (its light, its eclipse shadows, its limb glow); drawn plain by OpenGL with shadows off,
// and hidden by the renderers that may not blend them.
#pragma once

#include <irrlicht.h>

#include <vector>

// Finds the layers hung on these globes (a layer takes its globe's index into the shader's values)
// and hides them until the shader draws them. Returns how many.
int collectCloudLayers(const std::vector<irr::scene::ISceneNode*>& globes);

// Makes the layers' material from the bodies' shader sources and callback; false after an error
// line, and the layers stay hidden.
bool setUpCloudShader(irr::video::IVideoDriver* driver,
                      irr::video::IShaderConstantSetCallBack* callback, const char* vertexSource,
                      const char* pixelSource);

// The layers drawn by the shader, or plain (shadows off); hidden where they may not blend.
void setCloudShader(bool on);

// Forgets the layers; touches no scene node.
void resetCloudLayers();
