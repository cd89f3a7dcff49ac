// Helpers for the map and object tests.
#include "map/MapTestSupport.h"

#include "support/TestEngine.h"

using namespace irr;

std::string testDataPath(const std::string& relative) {
    return std::string(ORBIVANE_TEST_DATA) + "/" + relative;
}

XmlText::XmlText(const std::string& text) {
    io::IReadFile* file = appContext.fileSystem->createMemoryReadFile(
        const_cast<char*>(text.data()), static_cast<s32>(text.size()), "inline.xml", false);
    // The reader copies the whole text when it is created, so the file can go at once.
    xml = appContext.fileSystem->createXMLReader(file);
    file->drop();
}

XmlText::~XmlText() {
    if (xml)
        xml->drop();
}

void XmlText::skipPast(const char* element) {
    while (xml->read())
        if (xml->getNodeType() == io::EXN_ELEMENT && core::stringc(xml->getNodeName()) == element)
            return;
}

std::string XmlText::nextNodeName() {
    if (!xml->read())
        return "";
    return core::stringc(xml->getNodeName()).c_str();
}

std::vector<scene::ISceneNodeAnimator*> animatorsOfType(scene::ISceneNode* node,
                                                        scene::ESCENE_NODE_ANIMATOR_TYPE type) {
    std::vector<scene::ISceneNodeAnimator*> found;
    for (scene::ISceneNodeAnimator* animator : node->getAnimators())
        if (animator->getType() == type)
            found.push_back(animator);
    return found;
}

AnimatorParams animatorParams(scene::ISceneNodeAnimator* animator) {
    io::IAttributes* attributes = appContext.fileSystem->createEmptyAttributes(appContext.driver);
    animator->serializeAttributes(attributes);
    AnimatorParams params;
    params.center = attributes->getAttributeAsVector3d("Center");
    params.direction = attributes->getAttributeAsVector3d("Direction");
    params.radius = attributes->getAttributeAsFloat("Radius");
    params.speed = attributes->getAttributeAsFloat("Speed");
    params.rotation = attributes->getAttributeAsVector3d("Rotation");
    attributes->drop();
    return params;
}

void writeTestImages(const std::string& dir, const std::vector<std::string>& names) {
    std::string png = readTextFile(testDataPath("objects/tiny.png"));
    for (const std::string& name : names)
        writeTextFile(dir + "/" + name, png);
}

std::string errorLines(const std::string& log) {
    std::string errors;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        end = end == std::string::npos ? log.size() : end + 1;
        if (log.compare(start, 7, "ERROR: ") == 0)
            errors += log.substr(start, end - start);
        start = end;
    }
    return errors;
}
