/*
 * Places the friends' avatars on the map in two passes over their levels. Start first has
 * FaceController change the levels, then reads them, counts the friends on each level and
 * instantiates an avatar at each matching button. A friend's place in the lists becomes the
 * avatar's index, which FriendAvatar uses for its photo slot.
 */
#include "screens/map/FriendAvatars.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ui/RectTransform.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/CommonConst.h"
#include "kit/scenes/FaceController.h"
#include "screens/map/FriendAvatar.h"

void FriendAvatars::Start() {
  FaceController::ChangeFriendLevels();
  const std::string urls = FaceController::GetFriendAvatarUrls();
  const std::string levelsText = FaceController::GetFriendLevels();
  if (urls.empty() || levelsText.empty() || !avatarTemplate || !levelsTransform) return;
  const std::vector<int> levels = CUtils::BuildListFromString(levelsText, FaceController::SPLIT);
  // Two separators mean three addresses, hence the + 1. The smallest count wins, so levels[i]
  // stays in range below.
  const std::size_t friends =
      std::min({levels.size(), static_cast<std::size_t>(std::count(urls.begin(), urls.end(), FaceController::SPLIT) + 1),
                static_cast<std::size_t>(CommonConst::MAX_FRIEND_IN_MAP)});
  // Indexed by the level itself, so slot 0 stays unused. The totals must be complete before
  // placing starts, as centring a group needs its size.
  std::array<int, CommonConst::TOTAL_LEVELS + 1> onLevel{};
  for (std::size_t i = 0; i < friends; ++i)
    if (levels[i] >= 1 && levels[i] <= CommonConst::TOTAL_LEVELS) ++onLevel[static_cast<std::size_t>(levels[i])];
  std::array<int, CommonConst::TOTAL_LEVELS + 1> placedOn{};
  const std::vector<engine::GameObject*> buttons = CUtils::GetChildren(*levelsTransform);
  for (std::size_t i = 0; i < friends; ++i) {
    const int level = levels[i];
    // Skipping leaves i counting, so later friends keep their own address and index.
    if (level < 1 || level > CommonConst::TOTAL_LEVELS || level > static_cast<int>(buttons.size())) continue;
    const auto slot = static_cast<std::size_t>(level);
    engine::RectTransform& button = engine::RectTransform::Of(*buttons[slot - 1]);
    engine::GameObject& object = Object().GetScene().Instantiate(avatarTemplate, glm::vec3(0), glm::quat(1, 0, 0, 0),
                                                                 &Object(), "Friend" + std::to_string(i + 1));
    object.SetLocalScale(1.0f);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchors(button.anchorMin, button.anchorMax);
    // Centres the group on the button: three friends get shifts of -10, 0 and 10, two get -5 and
    // 5.
    const float shift = (static_cast<float>(placedOn[slot]++) - static_cast<float>(onLevel[slot] - 1) / 2) * FRIEND_SPACING;
    rect.SetAnchoredPosition(button.AnchoredPosition() + glm::vec2(shift, 0));
    FriendAvatar* avatar = object.GetComponent<FriendAvatar>();
    if (!avatar) continue;
    avatar->url = FaceController::GetFriendAvatarUrl(static_cast<int>(i));
    avatar->index = static_cast<int>(i);
    placed_.push_back(avatar);
  }
}
