// The cell layout: digits in fixed cells, the rest at the base font's widths.
#include "viewer/CellFont.h"

#include <cwctype>

using namespace irr;

CellFont::CellFont(gui::IGUIFont* base) : base_(base) {
    base_->grab();
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) {
        const wchar_t text[2] = {digit, 0};
        digitWidth_ = core::max_(digitWidth_, width(text));
    }
}

CellFont::~CellFont() {
    base_->drop();
}

s32 CellFont::width(const wchar_t* text) const {
    return static_cast<s32>(base_->getDimension(text).Width);
}

std::vector<CellFont::Piece> CellFont::layout(const wchar_t* text) const {
    std::vector<Piece> pieces;
    core::stringw run;
    auto endRun = [&] {
        if (!run.empty())
            pieces.push_back({run, width(run.c_str()), false});
        run = L"";
    };
    for (const wchar_t* at = text; *at; ++at) {
        if (std::iswdigit(*at)) {
            endRun();
            pieces.push_back({core::stringw(at).subString(0, 1), digitWidth_, true});
        } else {
            run.append(*at);
        }
    }
    endRun();
    return pieces;
}

void CellFont::draw(const core::stringw& text, const core::rect<s32>& position, video::SColor color,
                    bool hcenter, bool vcenter, const core::rect<s32>* clip) {
    const std::vector<Piece> pieces = layout(text.c_str());
    s32 x = position.UpperLeftCorner.X;
    if (hcenter)
        x = position.getCenter().X - static_cast<s32>(getDimension(text.c_str()).Width) / 2;
    for (const Piece& piece : pieces) {
        const s32 left = piece.centred ? x + (piece.cellWidth - width(piece.text.c_str())) / 2 : x;
        core::rect<s32> at(left, position.UpperLeftCorner.Y, left + piece.cellWidth,
                           position.LowerRightCorner.Y);
        base_->draw(piece.text, at, color, false, vcenter, clip);
        x += piece.cellWidth;
    }
}

core::dimension2d<u32> CellFont::getDimension(const wchar_t* text) const {
    core::dimension2d<u32> size = base_->getDimension(text);
    s32 total = 0;
    for (const Piece& piece : layout(text))
        total += piece.cellWidth;
    size.Width = static_cast<u32>(total);
    return size;
}

s32 CellFont::getCharacterFromPos(const wchar_t* text, s32 pixelX) const {
    return base_->getCharacterFromPos(text, pixelX);
}
