// A font for read-outs whose characters must keep their places while the values change: it draws
// every digit centred in a cell as wide as the widest digit; other characters (the month names
// among them, set as words without gaps) as the base font does.
#pragma once

#include <irrlicht.h>

#include <vector>

class CellFont : public irr::gui::IGUIFont {
  public:
    // Grabs the base font for its lifetime.
    explicit CellFont(irr::gui::IGUIFont* base);
    ~CellFont() override;

    void draw(const irr::core::stringw& text, const irr::core::rect<irr::s32>& position,
              irr::video::SColor color, bool hcenter = false, bool vcenter = false,
              const irr::core::rect<irr::s32>* clip = nullptr) override;
    irr::core::dimension2d<irr::u32> getDimension(const wchar_t* text) const override;
    // The base font's answer: close enough for the read-outs, which take no typing.
    irr::s32 getCharacterFromPos(const wchar_t* text, irr::s32 pixelX) const override;
    void setKerningWidth(irr::s32 kerning) override { base_->setKerningWidth(kerning); }
    void setKerningHeight(irr::s32 kerning) override { base_->setKerningHeight(kerning); }
    irr::s32 getKerningWidth(const wchar_t* thisLetter = nullptr,
                             const wchar_t* previousLetter = nullptr) const override {
        return base_->getKerningWidth(thisLetter, previousLetter);
    }
    irr::s32 getKerningHeight() const override { return base_->getKerningHeight(); }
    void setInvisibleCharacters(const wchar_t* s) override { base_->setInvisibleCharacters(s); }

    // One piece of a text: its characters and the width of the cell they take.
    struct Piece {
        irr::core::stringw text;
        irr::s32 cellWidth;
        bool centred;
    };
    // The text cut into cells and runs of other characters, in order.
    std::vector<Piece> layout(const wchar_t* text) const;

  private:
    irr::s32 width(const wchar_t* text) const;

    irr::gui::IGUIFont* base_;
    irr::s32 digitWidth_ = 0;
};
