#pragma once
// The kinds of dialog. The value is the index into the scene's table of dialog templates
// (DialogController::baseDialogs).
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class DialogType : std::int32_t {
  QuitGame = 0,
  Pause = 1,
  Settings = 2,
  YesNo = 3,
  Ok = 4,
  Shop = 5,
  InviteFriends = 6,
  // Outside the play scene the quit-time promotion; in the play scene the continue offer.
  PromoteQuit = 7,
  Complete = 8,
  Rate = 9,
};

inline constexpr std::size_t DIALOG_TYPE_COUNT = 10;

// The enumerator's name ("Pause"), for logs and analytics; "Unknown" outside the table.
std::string_view DialogTypeName(DialogType type);
