// The billboard object: creation of its node and the reader of the "billboard" element.
#include "objects/GameBillboardObject.h"

#include "base/AppContext.h"
#include "map/XmlBlock.h"
#include "objects/BillboardSize.h"

using namespace irr;

GameBillboardObject::GameBillboardObject() {
    kind = 2;
    const video::SColor white(255, 255, 255, 255);
    billboardNode =
        appContext.smgr->addBillboardSceneNode(nullptr, core::dimension2d<f32>(10.0f, 10.0f),
                                               core::vector3df(0.0f, 0.0f, 0.0f), -1, white, white);
    node = billboardNode;
    if (node)
        node->setID(id);
}

void GameBillboardObject::loadElement(io::IXMLReader* xml) {
    core::stringc child;
    while (nextBlockNode(xml, "billboard", child)) {
        if (loadSharedChild(xml, child))
            continue;
        if (sameName(child, "size") && billboardNode) {
            f32 height = readFloatAttribute(xml, L"height");
            f32 width = readFloatAttribute(xml, L"width");
            setBillboardSize(billboardNode, width, height);
        }
    }
}
