#pragma once
// Small text helpers for labels.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class CExtension {
 public:
  // `preFix` followed by the minutes and seconds of `time` seconds as "MM:SS"; the minutes
  // count on past 59 (an hour and a half is "90:00").
  static void SetTimeText(engine::UiText& text, std::string_view preFix, int time);
  // The text of the text component on `obj`, when it has one.
  static void SetText(engine::GameObject& obj, const std::string& value);

  // "HH:MM:SS" with the hours counting on past 23, and "MM:SS" with the minutes counting
  // on past 59; negative times show as zero.
  static std::string HoursMinutesSeconds(int seconds);
  static std::string MinutesSeconds(int seconds);
};
