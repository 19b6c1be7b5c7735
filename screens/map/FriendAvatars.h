#pragma once
// The friends' faces beside their levels on the map. On its first frame it advances the
// friends' levels for a new day, then places one avatar (from `avatarTemplate`) per
// friend with both a level and an address, at the level's button (child level - 1 of
// `levelsTransform`), friends on one level side by side FRIEND_SPACING apart around it.
// With no friends' data nothing is shown. At most CommonConst::MAX_FRIEND_IN_MAP friends
// are placed: the run keeps a picture for that many.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"

class FriendAvatar;

class FriendAvatars : public engine::Component {
 public:
  // 0.1 world units, in interface units.
  static constexpr float FRIEND_SPACING = 10;

  // Makes an object carrying a FriendAvatar.
  engine::Template avatarTemplate;
  engine::GameObject* levelsTransform = nullptr;

  void Start() override;

  const std::vector<engine::Ref<FriendAvatar>>& Placed() const { return placed_; }

 private:
  std::vector<engine::Ref<FriendAvatar>> placed_;
};
