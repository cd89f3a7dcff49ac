// The cloud layers found, switched and given their globe's values. With shadows turned off (or a
// shader the driver refused) OpenGL draws them plain, blended as their maps say; the other
// renderers hide them: they may not blend them, and an opaque layer would hide the surface.
#include "light/CloudLayers.h"

#include "base/AppContext.h"
#include "light/BodyShader.h"
#include "map/GameMap.h"
#include "map/GameObject.h"

using namespace irr;

namespace {

struct CloudLayer {
    scene::ISceneNode* node = nullptr;
    size_t globe = 0;
    std::vector<video::E_MATERIAL_TYPE> plainTypes; // as the map gave them
};

struct CloudState {
    std::vector<CloudLayer> layers;
    s32 materialType = -1;
};

CloudState state;

bool isCloudLayer(const GameObject& object) {
    const core::stringc suffix = "_Clouds";
    const core::stringc& name = object.name;
    return object.node && object.node->getMaterialCount() > 0 && name.size() > suffix.size() &&
           name.subString(name.size() - suffix.size(), suffix.size()) == suffix;
}

} // namespace

int collectCloudLayers(const std::vector<scene::ISceneNode*>& globes) {
    GameMap* map = appContext.map;
    for (s32 i = 0; map && i < map->getObjectCount(); ++i) {
        GameObject* object = map->getObject(i);
        if (!object || !isCloudLayer(*object))
            continue;
        for (size_t g = 0; g < globes.size(); ++g)
            if (globes[g] == object->node->getParent()) {
                CloudLayer layer{object->node, g, {}};
                for (u32 m = 0; m < object->node->getMaterialCount(); ++m)
                    layer.plainTypes.push_back(object->node->getMaterial(m).MaterialType);
                state.layers.push_back(layer);
                object->node->setVisible(false);
            }
    }
    return static_cast<int>(state.layers.size());
}

bool setUpCloudShader(video::IVideoDriver* driver, video::IShaderConstantSetCallBack* callback,
                      const char* vertexSource, const char* pixelSource) {
    state.materialType = compileBodyShader(driver, callback, vertexSource, pixelSource,
                                           video::EMT_TRANSPARENT_ALPHA_CHANNEL);
    return state.materialType >= 0;
}

void setCloudShader(bool on) {
    const bool shader = on && state.materialType >= 0;
    const bool blends =
        appContext.driver && appContext.driver->getDriverType() == video::EDT_OPENGL;
    for (const CloudLayer& layer : state.layers) {
        for (u32 m = 0; m < layer.node->getMaterialCount() && m < layer.plainTypes.size(); ++m) {
            video::SMaterial& material = layer.node->getMaterial(m);
            material.MaterialType = shader ? static_cast<video::E_MATERIAL_TYPE>(state.materialType)
                                           : layer.plainTypes[m];
            material.MaterialTypeParam2 = static_cast<f32>(layer.globe);
        }
        // Shadows off, or a shader the driver refused, keeps the clouds: only a renderer that
        // may not blend them goes without.
        layer.node->setVisible(blends);
    }
}

void resetCloudLayers() {
    state = CloudState();
}
