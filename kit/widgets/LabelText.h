#pragma once
// The labels of this layer show their number in the text element on their own object.
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

// Sets the text of the UiText beside `label`; a label without one has nothing to show.
inline void SetLabelText(const engine::Component& label, std::string text) {
  if (auto* shown = label.GetComponent<engine::UiText>()) {
    shown->text = std::move(text);
  }
}
