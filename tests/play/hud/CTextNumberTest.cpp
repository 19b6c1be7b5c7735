// A number label shows its number, from its default on.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "play/hud/CTextNumber.h"

namespace {

// The label writes into the UiText on its own object, which is therefore added first. The "0" must
// appear without a call to SetNumber, and negative numbers keep their sign.
TEST(CTextNumberTest, TheTextFollowsTheNumber) {
  engine::Scene scene("CTextNumberTest");
  engine::GameObject& o = scene.CreateObject("Label");
  engine::UiText& text = o.AddComponent<engine::UiText>();
  CTextNumber& label = o.AddComponent<CTextNumber>();
  EXPECT_EQ(label.Number(), 0);
  EXPECT_EQ(text.text, "0");
  label.SetNumber(-42);
  EXPECT_EQ(text.text, "-42");
  label.SetNumber(20000);
  EXPECT_EQ(label.Number(), 20000);
  EXPECT_EQ(text.text, "20000");
}

}  // namespace
