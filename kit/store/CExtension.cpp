/*
 * Turns second counts into clock text and writes label texts; SetTimeText goes through
 * MinutesSeconds, so its labels have no hours field.
 */
#include "kit/store/CExtension.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

std::string CExtension::HoursMinutesSeconds(int seconds) {
  const int s = std::max(seconds, 0);
  // 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

std::string CExtension::MinutesSeconds(int seconds) {
  const int s = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

void CExtension::SetTimeText(engine::UiText& text, std::string_view preFix, int time) {
  text.text = std::string(preFix) + MinutesSeconds(time);
}

void CExtension::SetText(engine::GameObject& obj, const std::string& value) {
  if (auto* text = obj.GetComponent<engine::UiText>()) text->text = value;
}
