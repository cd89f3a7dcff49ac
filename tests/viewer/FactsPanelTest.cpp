// The facts panel on the shipped bodies: shown for the selected body, beside the time column
// and under the banner, clear of every button; I hides and shows it; nothing selected, nothing
// shown.
#include "viewer/FactsPanel.h"
#include "nav/BodyCatalog.h"
#include "nav/NavFixture.h"
#include "nav/NavState.h"
#include "viewer/ElementIds.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

using namespace irr;

namespace {

class FactsPanelTest : public NavTest {
  protected:
    void beforeBuild() override { ASSERT_EQ(chdir(ORBIVANE_BINARY_DIR "/runtime"), 0); }
    std::string text() const { return factsPanelText(); }
};

TEST_F(FactsPanelTest, ShowsTheSelectedBodysFactsAndIHidesThem) {
    frame();
    EXPECT_EQ("", text()); // nothing selected
    nav.selected = bodyNamed("Mars");
    frame();
    EXPECT_EQ(0u, text().rfind("Mars\n  From the Sun: ", 0)) << text();
    for (const char* part : {"From the Earth: ", "Light time: ", "RA ", "(J2000)",
                             "Ecliptic longitude ", "phase ", "Apparent size: ", ", magnitude "})
        EXPECT_NE(std::string::npos, text().find(part)) << part;
    gui::IGUIElement* panel = element(idFactsPanel);
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(panel->isVisible());
    for (gui::IGUIElement* button : visibleButtons())
        EXPECT_FALSE(panel->getAbsolutePosition().isRectCollided(button->getAbsolutePosition()))
            << core::stringc(button->getText()).c_str();

    pressKey(KEY_KEY_I);
    frame();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ("", text());
    pressKey(KEY_KEY_I);
    nav.selected = bodyNamed("Earth"); // the Earth from the Sun only
    frame();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(std::string::npos, text().find("From the Earth")) << text();

    // Saturn's lines wrap at the panel's width: the panel grows to hold the last of them.
    nav.selected = bodyNamed("Saturn");
    frame();
    EXPECT_NE(std::string::npos, text().find(", magnitude ")) << text();
    gui::IGUIStaticText* facts = static_cast<gui::IGUIStaticText*>(panel);
    EXPECT_GE(facts->getAbsolutePosition().getHeight(), facts->getTextHeight()) << text();
}

} // namespace
