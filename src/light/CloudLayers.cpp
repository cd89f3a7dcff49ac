// The cloud layers found, switched and given their globe's values. Under the plain lighting they
// are hidden rather than drawn plain: a renderer without shaders may not blend them either, and
// an opaque layer would hide the surface.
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
                state.layers.push_back({object->node, g});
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
    for (const CloudLayer& layer : state.layers) {
        for (u32 m = 0; m < layer.node->getMaterialCount(); ++m) {
            video::SMaterial& material = layer.node->getMaterial(m);
            if (shader)
                material.MaterialType = static_cast<video::E_MATERIAL_TYPE>(state.materialType);
            material.MaterialTypeParam2 = static_cast<f32>(layer.globe);
        }
        layer.node->setVisible(shader);
    }
}

void resetCloudLayers() {
    state = CloudState();
}
