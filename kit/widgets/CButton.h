#pragma once
// A button with an active and an inactive look: its images, its text colour and whether it
// can be pressed all follow SetActiveSprite().
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

class CButton : public engine::Component {
 public:
  std::vector<engine::Ref<engine::UiImage>> images;
  // Same order as images; an image without a picture of its own here keeps what it shows.
  std::vector<engine::Sprite> activeSprites;
  std::vector<engine::Sprite> inactiveSprites;
  engine::Color activeTextColor = engine::Color::White();
  engine::Color inActiveTextColor = engine::Color::Rgb(0xB0B0B8);
  engine::Ref<engine::Button> button;
  engine::Ref<engine::UiText> buttonText;

  void SetActiveSprite(bool active);
  void SetText(const std::string& text);
  bool IsActive() const { return isActive; }

 private:
  bool isActive = true;
};
