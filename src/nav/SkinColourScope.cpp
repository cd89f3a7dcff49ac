// Skin colours swapped in for a frame's children while they draw, and back afterwards.
#include "nav/SkinColourScope.h"

using namespace irr;

SkinColourScope::SkinColourScope(gui::IGUIEnvironment* environment, gui::IGUIElement* parent,
                                 const core::rect<s32>& area)
    : gui::IGUIElement(gui::EGUIET_ELEMENT, environment, parent, -1, area) {}

void SkinColourScope::setColour(gui::EGUI_DEFAULT_COLOR which, video::SColor colour) {
    for (auto& entry : colours) {
        if (entry.first == which) {
            entry.second = colour;
            return;
        }
    }
    colours.emplace_back(which, colour);
}

void SkinColourScope::draw() {
    gui::IGUISkin* skin = Environment->getSkin();
    if (!IsVisible || !skin)
        return;
    std::vector<video::SColor> kept;
    for (const auto& entry : colours) {
        kept.push_back(skin->getColor(entry.first));
        skin->setColor(entry.first, entry.second);
    }
    gui::IGUIElement::draw();
    for (size_t i = 0; i < colours.size(); ++i)
        skin->setColor(colours[i].first, kept[i]);
}
