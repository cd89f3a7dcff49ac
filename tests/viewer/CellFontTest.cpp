// The read-out font: digits in fixed cells, so that characters keep their places; month names
// set as words.
#include "viewer/CellFont.h"

#include <gtest/gtest.h>

#include <vector>

using namespace irr;

namespace {

// A font whose characters all differ in width, as a proportional font's do; it records where
// each piece is drawn.
class UnevenFont : public gui::IGUIFont {
  public:
    struct Drawn {
        core::stringw text;
        s32 left;
    };
    std::vector<Drawn> drawn;

    static u32 widthOf(wchar_t c) { return 3 + c % 7; }
    void draw(const core::stringw& text, const core::rect<s32>& position, video::SColor, bool, bool,
              const core::rect<s32>*) override {
        drawn.push_back({text, position.UpperLeftCorner.X});
    }
    core::dimension2d<u32> getDimension(const wchar_t* text) const override {
        u32 width = 0;
        for (const wchar_t* c = text; *c; ++c)
            width += widthOf(*c);
        return core::dimension2d<u32>(width, 12);
    }
    s32 getCharacterFromPos(const wchar_t*, s32) const override { return -1; }
    void setKerningWidth(s32) override {}
    void setKerningHeight(s32) override {}
    s32 getKerningWidth(const wchar_t*, const wchar_t*) const override { return 0; }
    s32 getKerningHeight() const override { return 0; }
    void setInvisibleCharacters(const wchar_t*) override {}
};

// Where each piece's cell starts, from the left edge.
std::vector<s32> cellStarts(const CellFont& font, const wchar_t* text) {
    std::vector<s32> starts;
    s32 x = 0;
    for (const CellFont::Piece& piece : font.layout(text)) {
        starts.push_back(x);
        x += piece.cellWidth;
    }
    return starts;
}

} // namespace

TEST(CellFont, ReadOutsOfAnyMomentPutEveryCharacterInTheSamePlace) {
    UnevenFont* base = new UnevenFont();
    CellFont font(base);
    // Within a month: the month's name changes nothing else's place.
    const wchar_t* const texts[] = {L"2026-Jul-01 00:00:00", L"2026-Jul-28 23:59:59",
                                    L"1999-Jul-31 11:11:11", L"0478-Jul-07 18:46:52"};
    const std::vector<s32> first = cellStarts(font, texts[0]);
    EXPECT_EQ(first.size(), 20u - 4u); // "-Jul-" is one run
    for (const wchar_t* text : texts) {
        EXPECT_EQ(cellStarts(font, text), first) << core::stringc(text).c_str();
        EXPECT_EQ(font.getDimension(text).Width, font.getDimension(texts[0]).Width);
    }
    // Drawn, a narrow digit sits in the middle of its cell: "1" of "11" in the widest digit's cell.
    base->drawn.clear();
    font.draw(L"11", core::rect<s32>(100, 0, 300, 20), video::SColor(255, 255, 255, 255));
    ASSERT_EQ(base->drawn.size(), 2u);
    const s32 cell = base->drawn[1].left - base->drawn[0].left;
    EXPECT_EQ(cell, static_cast<s32>(UnevenFont::widthOf(L'0'))); // the widest digit, with '7'
    EXPECT_EQ(base->drawn[0].left, 100 + (cell - static_cast<s32>(UnevenFont::widthOf(L'1'))) / 2);
    base->drop();
}

TEST(CellFont, WordsAreSetAtTheirOwnWidthWithoutGaps) {
    UnevenFont* base = new UnevenFont();
    CellFont font(base);
    struct Case {
        const wchar_t* text;
        std::vector<const wchar_t*> pieces;
    } cases[] = {
        {L"7-Jan-2", {L"7", L"-Jan-", L"2"}},
        {L"225M-250M years / cycle",
         {L"2", L"2", L"5", L"M-", L"2", L"5", L"0", L"M years / cycle"}},
    };
    for (const Case& c : cases) {
        std::vector<CellFont::Piece> pieces = font.layout(c.text);
        ASSERT_EQ(pieces.size(), c.pieces.size()) << core::stringc(c.text).c_str();
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_STREQ(pieces[i].text.c_str(), c.pieces[i]);
            if (!pieces[i].centred) {
                EXPECT_EQ(pieces[i].cellWidth,
                          static_cast<s32>(base->getDimension(c.pieces[i]).Width));
            }
        }
    }
    base->drop();
}
