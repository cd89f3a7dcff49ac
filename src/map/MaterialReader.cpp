// The reader of the "material" element and its name converters, members of GameObject.
#include "base/AppContext.h"
#include "base/Log.h"
#include "base/StartupProfile.h"
#include "map/EngineNames.h"
#include "map/GameObject.h"
#include "map/XmlBlock.h"

using namespace irr;

s32 GameObject::getMaterialTypeFromName(core::stringc name) {
    return engineValueFromName(name, materialTypeFromUpperName, "Material Type");
}

s32 GameObject::getMaterialFlagFromName(core::stringc name) {
    return engineValueFromName(name, materialFlagFromUpperName, "Material Flag");
}

bool GameObject::getBoolFromName(core::stringc name) {
    name = upperCaseName(name);
    if (sameName(name, "ON"))
        return true;
    if (!sameName(name, "OFF"))
        logMessage("ERROR: Bad boolean value \"%s\"", name.c_str());
    return false;
}

void GameObject::loadMaterial(io::IXMLReader* xml) {
    core::stringc child;
    while (nextBlockNode(xml, "material", child))
        applyMaterialChild(xml, child);
}

void GameObject::applyMaterialChild(io::IXMLReader* xml, const core::stringc& child) {
    if (sameName(child, "type")) {
        s32 type = getMaterialTypeFromName(readTextAttribute(xml, L"value"));
        if (node && type != unknownEngineName)
            node->setMaterialType(static_cast<video::E_MATERIAL_TYPE>(type));
    } else if (sameName(child, "flag")) {
        // The value is converted before the name, so a child with both wrong logs in that order.
        bool value = getBoolFromName(readTextAttribute(xml, L"value"));
        s32 flag = getMaterialFlagFromName(readTextAttribute(xml, L"name"));
        if (node && flag != unknownEngineName)
            node->setMaterialFlag(static_cast<video::E_MATERIAL_FLAG>(flag), value);
    } else if (sameName(child, "texture")) {
        applyMaterialTexture(xml);
    } else if (sameName(child, "diffusecolor") || sameName(child, "specularcolor") ||
               sameName(child, "emissivecolor")) {
        applyMaterialColor(xml, child);
    }
}

void GameObject::applyMaterialTexture(io::IXMLReader* xml) {
    // Fetched before the layer is tested; a file that cannot be loaded clears the layer.
    const core::stringc file = readTextAttribute(xml, L"file");
    video::ITexture* texture = nullptr;
    {
        StartupWorkTimer timer(StartupWork::textures);
        texture = appContext.driver->getTexture(file);
    }
    if (!texture && !file.empty())
        logMessage("ERROR: texture file \"%s\" of object %s could not be loaded!", file.c_str(),
                   name.c_str());
    s32 layer = readIntAttribute(xml, L"layer");
    if (node && layer >= 0 && layer <= 3)
        node->setMaterialTexture(static_cast<u32>(layer), texture);
}

// A colour part from 0 to 1 as an 8-bit channel: times 256, truncated, limited to 0 to 255.
static u32 colorChannel(f32 value) {
    f32 scaled = value * 256.0f;
    if (!(scaled >= 0.0f)) // also catches NaN
        return 0;
    return scaled >= 255.0f ? 255 : static_cast<u32>(scaled);
}

void GameObject::applyMaterialColor(io::IXMLReader* xml, const core::stringc& child) {
    u32 r = colorChannel(readFloatAttribute(xml, L"r"));
    u32 g = colorChannel(readFloatAttribute(xml, L"g"));
    u32 b = colorChannel(readFloatAttribute(xml, L"b"));
    u32 a = colorChannel(readFloatAttribute(xml, L"a"));
    s32 layer = readIntAttribute(xml, L"layer");
    if (!node)
        return;
    // Here "layer" is the index of the one material that takes the colour.
    if (layer < 0 || static_cast<u32>(layer) >= node->getMaterialCount()) {
        logMessage("ERROR: %s layer %d is not a material of object %s!", child.c_str(), layer,
                   name.c_str());
        return;
    }
    video::SMaterial& material = node->getMaterial(static_cast<u32>(layer));
    video::SColor color(a, r, g, b);
    if (sameName(child, "diffusecolor"))
        material.DiffuseColor = color;
    else if (sameName(child, "specularcolor"))
        material.SpecularColor = color;
    else
        material.EmissiveColor = color;
}
