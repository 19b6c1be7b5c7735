#pragma once
// Building blocks shared by the home screen and the map: plain layout nodes, round icon
// buttons, the ruby counter, the backdrop that follows the player's level, and the frame
// every menu scene has (event system, canvas, usable-field root, dialog layer, toast).
#include <array>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/DialogType.h"
#include "looks/art/ArtLibrary.h"

// What the game supplies to a menu scene.
struct MenuSceneSetup {
  engine::ArtLibrary* art = nullptr;  // must outlive the scene
  // The surviving service object, for a scene built with none yet (see BaseController).
  engine::Template donotDestroyOnLoad;
  // Dialogs made above this layer (the quit question, the shop), by type; the menu's own
  // (settings, rate, yes/no, OK) are added by the scene.
  std::array<engine::Template, DIALOG_TYPE_COUNT> dialogs;
};

// The parts of a built menu scene that its builder goes on filling.
struct MenuFrame {
  engine::GameObject* canvas = nullptr;
  // The usable field, centred, as tall as the screen (a CanvasRefiner keeps it so).
  engine::GameObject* root = nullptr;
  DialogController* dialogs = nullptr;
};

class MenuWidgets {
 public:
  static constexpr float ICON_BUTTON = 56;  // round buttons, UI units

  // A node of `size` at `position` from its anchor (the parent's centre by default).
  static engine::RectTransform& Node(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                                     glm::vec2 position, glm::vec2 anchor = {0.5f, 0.5f});
  static engine::UiImage& Picture(engine::GameObject& parent, const std::string& name, const engine::Sprite& sprite,
                                  glm::vec2 size, glm::vec2 position, glm::vec2 anchor = {0.5f, 0.5f});
  // A round icon with its Button; the caller adds the behaviour.
  static engine::GameObject& IconButton(engine::GameObject& parent, const std::string& name, const engine::Sprite& icon,
                                        glm::vec2 position, glm::vec2 anchor = {0.5f, 0.5f});
  // The player's rubies on a dark pill: the ruby and the balance label.
  static engine::GameObject& RubyCounter(engine::GameObject& parent, engine::ArtLibrary& art, glm::vec2 position,
                                         glm::vec2 anchor);
  // An opaque rounded plate, for bars, panels and counters: nothing behind shows through.
  static engine::UiImage& Plate(engine::GameObject& object, float corner);

  // The event system, the canvas with the backdrop of the player's region, the usable
  // root, the dialog layer with the menu dialogs and those of `setup`, and the toast.
  static MenuFrame Frame(engine::Scene& scene, const std::string& name, const MenuSceneSetup& setup, bool homeBackdrop);
};
