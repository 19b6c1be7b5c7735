#pragma once
// The pieces every dialog of the game is drawn with: the panel, the title on its ribbon,
// the message, the glossy buttons with their labels, and the show and hide animations
// (the dialog pops up from a smaller size while fading in, and shrinks away fading out).
// Sizes are in canvas units (360 x 640 on the design screen).
#include <glm/vec2.hpp>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/Dialog.h"
#include "kit/widgets/WrappedText.h"

class DialogLook {
 public:
  static constexpr glm::vec2 PANEL_SIZE{300, 335};
  static constexpr glm::vec2 BUTTON_SIZE{122, 46};
  static constexpr float SHOW_SECONDS = 0.3f;
  static constexpr float HIDE_SECONDS = 0.2f;
  static constexpr engine::Color TEXT_COLOR = engine::Color::Rgb(0xFFF6E0);

  // The dialog's root: its rectangle, the panel picture (which also keeps taps from passing
  // through it) and the show and hide animations, with the dialog's anim and
  // hidingAnimation set.
  static void Panel(engine::GameObject& root, Dialog& dialog, const engine::Sprite& panel, glm::vec2 size = PANEL_SIZE);
  // The title, on the panel's ribbon.
  static engine::UiText& Title(engine::GameObject& root, glm::vec2 size = PANEL_SIZE);
  // The message, wrapped in the panel's body between the title and the buttons.
  static WrappedText& Message(engine::GameObject& root, glm::vec2 size = PANEL_SIZE);
  // A glossy button with a label, centred at `position`.
  static engine::Button& LabelledButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                        const engine::Sprite& face, glm::vec2 position, glm::vec2 size = BUTTON_SIZE);
  // A label in the game's style: bold, light, with a dark outline and a soft shadow.
  static engine::UiText& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                               float height, glm::vec2 position, glm::vec2 size,
                               engine::Color outline = engine::Color::Rgb(0x2A1046));

  static engine::AnimationClip ShowClip();
  static engine::AnimationClip HideClip();
};
