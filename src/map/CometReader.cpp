// The reader of the "comet" element, a member of GameObject: the coma and tail drawn around a
// comet's nucleus. A wrong value or a texture that cannot be loaded is reported and the comet
// keeps its bare nucleus.
#include "base/AppContext.h"
#include "base/Log.h"
#include "base/StartupProfile.h"
#include "map/GameObject.h"
#include "map/NumberAttributes.h"
#include "map/XmlBlock.h"
#include "motion/CometGlow.h"

#include <string>

using namespace irr;

namespace {

struct CometPart {
    core::stringc texture;
    double size = 0.0;
    bool present = false;
    bool badNumber = false;
    std::string text; // the size as written
};

void readPart(io::IXMLReader* xml, const wchar_t* sizeAttribute, CometPart& part) {
    part.present = true;
    part.texture = readTextAttribute(xml, L"texture");
    part.badNumber =
        readNumberAttribute(xml, sizeAttribute, part.size, part.text) == NumberRead::invalid;
}

// What is wrong with a part, or empty; loads its texture when all is well.
std::string partProblem(const char* what, const char* sizeName, const CometPart& part,
                        video::ITexture*& texture) {
    if (!part.present)
        return std::string("needs a ") + what;
    if (part.badNumber)
        return std::string(what) + " " + sizeName + " \"" + part.text + "\" is not a number";
    if (!(part.size > 0.0))
        return std::string(what) + " " + sizeName + " " + std::to_string(part.size) +
               " is not a positive number";
    StartupWorkTimer timer(StartupWork::textures);
    texture = part.texture.empty() ? nullptr : appContext.driver->getTexture(part.texture);
    if (!texture)
        return std::string(what) + " texture \"" + part.texture.c_str() + "\" could not be loaded";
    return std::string();
}

} // namespace

void GameObject::loadComet(io::IXMLReader* xml) {
    CometPart coma, tail;
    core::stringc child;
    while (nextBlockNode(xml, "comet", child)) {
        if (xml->getNodeType() != io::EXN_ELEMENT)
            continue;
        if (sameName(child, "coma"))
            readPart(xml, L"size", coma);
        else if (sameName(child, "tail"))
            readPart(xml, L"length", tail);
    }
    if (!node)
        return;
    CometLook look;
    std::string problem = partProblem("coma", "size", coma, look.coma);
    if (problem.empty())
        problem = partProblem("tail", "length", tail, look.tail);
    if (!problem.empty()) {
        logMessage("ERROR: comet of object %s: %s!", name.c_str(), problem.c_str());
        return;
    }
    look.comaSize = coma.size;
    look.tailLength = tail.size;
    addCometGlow(node, appContext.smgr, look);
}
