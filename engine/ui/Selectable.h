#pragma once
// The pressable part shared by buttons and toggles: the press, the pressed look and the
// disabled look.
//
// A press that starts on the control shows the pressed look (scaled by pressedScale
// about the pivot and darkened by pressedTint, with everything below it) while the
// pointer is held over it; releasing over it clicks. The look is only drawn: hit tests
// use the unscaled rectangle, so a finger on the edge does not flicker in and out.
// An uninteractable control (its own flag false, or a UiGroup above with interactable
// false) is drawn with disabledTint, still catches the pointer (nothing below it is
// pressed instead) and never clicks.
#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public PointerHandler {
 public:
  bool interactable = true;
  float pressedScale = 0.95f;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.8f};

  bool IsInteractable() const;
  // Held down with the pointer over it.
  bool IsPressed() const { return pressed_ && inside_ && IsInteractable(); }
  glm::vec2 VisualScale() const;
  Color VisualTint() const;

  bool WantsPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

 protected:
  // A click on an interactable control.
  virtual void Clicked() = 0;

 private:
  bool pressed_ = false;
  bool inside_ = false;
};

}  // namespace engine
