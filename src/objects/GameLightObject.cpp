// The light object: creation of its node and the reader of the "light" element.
#include "objects/GameLightObject.h"

#include "base/AppContext.h"
#include "map/EngineNames.h"
#include "map/XmlBlock.h"

using namespace irr;

GameLightObject::GameLightObject() {
    kind = 1;
    lightNode =
        appContext.smgr->addLightSceneNode(nullptr, core::vector3df(1.0f, 1.0f, 1.0f),
                                           video::SColorf(1.0f, 1.0f, 1.0f, 1.0f), 100.0f, -1);
    node = lightNode;
    if (node)
        node->setID(id);
}

s32 GameLightObject::lightTypeFromName(core::stringc name) {
    return engineValueFromName(name, lightTypeFromUpperName, "Light Type");
}

void GameLightObject::loadElement(io::IXMLReader* xml) {
    core::stringc child;
    while (nextBlockNode(xml, "light", child))
        applyChild(xml, child);
}

// Colour parts are stored as read; the alpha part is never written.
static void readColorParts(io::IXMLReader* xml, video::SColorf& color) {
    color.r = readFloatAttribute(xml, L"r");
    color.g = readFloatAttribute(xml, L"g");
    color.b = readFloatAttribute(xml, L"b");
}

void GameLightObject::applyChild(io::IXMLReader* xml, const core::stringc& child) {
    if (loadSharedChild(xml, child) || !lightNode)
        return;
    video::SLight& light = lightNode->getLightData();
    if (sameName(child, "type")) {
        s32 type = lightTypeFromName(readTextAttribute(xml, L"value"));
        if (type != unknownEngineName)
            lightNode->setLightType(static_cast<video::E_LIGHT_TYPE>(type));
    } else if (sameName(child, "radius")) {
        // Through setRadius: this engine takes the light's reach from the attenuation, which only
        // setRadius derives from the radius.
        lightNode->setRadius(readFloatAttribute(xml, L"value"));
    } else if (sameName(child, "ambientcolor")) {
        readColorParts(xml, light.AmbientColor);
    } else if (sameName(child, "diffusecolor")) {
        readColorParts(xml, light.DiffuseColor);
    } else if (sameName(child, "specularcolor")) {
        readColorParts(xml, light.SpecularColor);
    }
}
