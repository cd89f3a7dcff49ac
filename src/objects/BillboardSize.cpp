// Billboard sizes with zero sides hidden.
#include "objects/BillboardSize.h"

void setBillboardSize(irr::scene::IBillboardSceneNode* billboard, irr::f32 width, irr::f32 height) {
    billboard->setSize(irr::core::dimension2d<irr::f32>(width, height));
    billboard->setVisible(width != 0.0f && height != 0.0f);
}
