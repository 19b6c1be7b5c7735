/*
 * Checks the screen ratio that the layout rules use and the placements they give to the elements
 * of the main screens. The ratio cases set a screen size and read back height over width in
 * hundredths. The placement cases build one object per rule on a given screen, step the scene so
 * that the rules act, and compare position or scale with a table. The screen size is static, so a
 * case sets it before anything reads it.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <string>

#include "kit/fitting/Footerinmain.h"
#include "kit/fitting/Headerinmain.h"
#include "kit/fitting/Homebg.h"
#include "kit/fitting/Logox.h"
#include "kit/fitting/MapFooter.h"
#include "kit/fitting/Nuthome.h"
#include "kit/fitting/TallScreen.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

TEST(TallScreenRatioTest, RoundsHeightOverWidthToHundredthsWithTiesToEven) {
  // 1000 x 2005 gives 200.5 and 1000 x 2025 gives 202.5, which go down to the even 200 and 202,
  // while 1000 x 2015 gives 201.5 and goes up to 202. Rounding halves up would give 201 and 203
  // for the first two.
  const std::pair<glm::ivec2, int> cases[] = {
      {{720, 1280}, 178},  {{1080, 2400}, 222}, {{1080, 2160}, 200}, {{1536, 2048}, 133},
      {{1000, 2005}, 200}, {{1000, 2015}, 202}, {{1000, 2025}, 202}, {{400, 801}, 200},
  };
  for (const auto& [size, hundredths] : cases) {
    engine::Screen::SetSize(size);
    EXPECT_EQ(TallScreen::RatioHundredths(), hundredths) << size.x << " x " << size.y;
  }
  engine::Screen::SetSize({1080, 2400});
  EXPECT_FLOAT_EQ(Headerinmain::Tile(), 2.22f);
  engine::Screen::SetSize({720, 1280});
}

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-4f))); }

struct Placement {
  glm::ivec2 screen;
  glm::vec3 header, footer, logo, buttons, mapFooter, backdropScale;
};

class TallScreenTest : public FrontendTest {
 protected:
  template <class Rule>
  engine::GameObject& Element(const std::string& name) {
    engine::GameObject& object = scene.CreateObject(name);
    // (7, 7) is no target in the table below, so an element still found there was left alone by
    // its rule.
    object.SetLocalPosition({7, 7, 0});
    object.AddComponent<Rule>();
    return object;
  }
};

TEST_F(TallScreenTest, MovesTheElementsOnlyOnTallScreens) {
  const glm::vec3 kept{7, 7, 0};
  const Placement cases[] = {
      // 16:9 and 4:3 keep the scene's layout.
      {{720, 1280}, kept, kept, kept, kept, kept, {1, 1, 1}},
      {{1536, 2048}, kept, kept, kept, kept, kept, {1, 1, 1}},
      // Exactly 2:1.
      {{1080, 2160}, {0, 290, 0}, {0, -297.5f, 0}, {0, 210, 0}, {-95.5f, -230, 0}, {-59.5f, 183.5f, 0}, {1, 1.2f, 1}},
      // Taller.
      {{1080, 2400}, {0, 316, 0}, {0, -320.5f, 0}, {0, 210, 0}, {-95.5f, -230, 0}, {-59.5f, 183.5f, 0}, {1, 1.2f, 1}},
  };
  for (const Placement& c : cases) {
    engine::Screen::SetSize(c.screen);
    engine::GameObject& header = Element<Headerinmain>("Header");
    engine::GameObject& footer = Element<Footerinmain>("Footer");
    engine::GameObject& logo = Element<Logox>("Logo");
    engine::GameObject& buttons = Element<Nuthome>("Buttons");
    engine::GameObject& mapFooter = Element<MapFooter>("MapFooter");
    engine::GameObject& backdrop = Element<Homebg>("Backdrop");
    Step();
    const std::string shape = std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y);
    EXPECT_TRUE(Near(header.LocalPosition(), c.header)) << shape << " header";
    EXPECT_TRUE(Near(footer.LocalPosition(), c.footer)) << shape << " footer";
    EXPECT_TRUE(Near(logo.LocalPosition(), c.logo)) << shape << " logo";
    EXPECT_TRUE(Near(buttons.LocalPosition(), c.buttons)) << shape << " buttons";
    EXPECT_TRUE(Near(mapFooter.LocalPosition(), c.mapFooter)) << shape << " mapFooter";
    EXPECT_TRUE(Near(backdrop.LocalScale(), c.backdropScale)) << shape << " backdrop";
    // Each screen gets new elements that start from (7, 7) again; an element moved for one screen
    // could not show that the next one leaves it alone.
    for (engine::GameObject* o : {&header, &footer, &logo, &buttons, &mapFooter, &backdrop}) scene.Destroy(*o);
    Step();
  }
}

}  // namespace
}  // namespace frontendtest
