#pragma once
// One friend in the invite dialog: the picture, the name and a tick box (ticked to
// invite). A change of the tick plays the button click.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/Photo.h"

class RowInviteFriends : public engine::Component {
 public:
  static constexpr float AVATAR_DISPLAY = 44;  // interface units
  static constexpr int AVATAR_PIXELS = 50;

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::UiText> nameText;
  engine::Ref<Photo> avatar;

  void Start() override;
  void Build(const std::string& name, const std::string& avatarUrl);
  bool IsChosen() const { return toggle && toggle->IsOn(); }

 private:
  engine::Subscription clicked_;
};
