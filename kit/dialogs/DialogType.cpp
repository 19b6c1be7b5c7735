/*
 * Looks up a dialog type's name in a table that must keep the enumerators' order.
 */
#include "kit/dialogs/DialogType.h"

#include <array>

std::string_view DialogTypeName(DialogType type) {
  static constexpr std::array<std::string_view, DIALOG_TYPE_COUNT> NAMES = {
      "QuitGame", "Pause", "Settings", "YesNo", "Ok", "Shop", "InviteFriends", "PromoteQuit", "Complete", "Rate"};
  // A negative value becomes a huge index, so one comparison covers both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < NAMES.size() ? NAMES[index] : "Unknown";
}
