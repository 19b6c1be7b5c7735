/*
 * Checks how seconds become clock text and how text reaches a text component, including an object
 * that has none.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiText.h"
#include "kit/store/CExtension.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

TEST(CExtensionFormatTest, TimesShowTwoDigitsAndCountOnPastTheirUnit) {
  // The largest unit is not wrapped: 90061 seconds are 25 hours, 1 minute and 1 second, or 1501
  // minutes and 1 second. Negative input shows as zero.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "00:00:00", "00:00"},    {59, "00:00:59", "00:59"},   {61, "00:01:01", "01:01"},
      {3599, "00:59:59", "59:59"}, {3700, "01:01:40", "61:40"}, {90061, "25:01:01", "1501:01"},
      {-5, "00:00:00", "00:00"},
  };
  for (const auto& [seconds, full, short_] : cases) {
    EXPECT_EQ(CExtension::HoursMinutesSeconds(seconds), full) << seconds;
    EXPECT_EQ(CExtension::MinutesSeconds(seconds), short_) << seconds;
  }
}

class CExtensionTest : public FrontendTest {};

TEST_F(CExtensionTest, WritesIntoTextComponents) {
  engine::GameObject& object = scene.CreateObject("Label");
  auto& text = object.AddComponent<engine::UiText>();
  // 125 seconds are 2 minutes and 5 seconds, appended to the prefix.
  CExtension::SetTimeText(text, "Time ", 125);
  EXPECT_EQ(text.text, "Time 02:05");
  CExtension::SetText(object, "Ready");
  EXPECT_EQ(text.text, "Ready");
  engine::GameObject& bare = scene.CreateObject("Bare");
  // SetText adds no component of its own, so the call has no effect here.
  CExtension::SetText(bare, "nothing to write into");
  EXPECT_EQ(bare.GetComponent<engine::UiText>(), nullptr);
}

}  // namespace
}  // namespace frontendtest
