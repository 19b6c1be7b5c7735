#pragma once
// One choice of several, kept in the store under preferenceKey. Exactly the highlight of
// the selected choice is active. On its first frame it selects the stored choice (0 when
// none is stored, or when the stored one is not one of its choices).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

class RadioGroup : public engine::Component {
 public:
  std::vector<engine::Ref<engine::UiImage>> highlights;
  std::string preferenceKey;
  int selectedIndex = 0;

  void Start() override;
  // An index that is not one of the choices is refused with a message.
  void Select(int index);
  void SaveChanged();
  int GetSelectedIndex() const { return selectedIndex; }

 private:
  bool IsChoice(int index) const { return index >= 0 && static_cast<std::size_t>(index) < highlights.size(); }
};
