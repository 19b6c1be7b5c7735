/*
 * Gives each tab button its index and switches contents on a click. TabChanged walks the buttons
 * and calls the virtual hooks for each, so a derived class can change what selecting or leaving a
 * tab does. Start only reads which content is active and switches nothing.
 */
#include "kit/widgets/TabBehaviour.h"

#include "engine/ui/Button.h"
#include "kit/sound/Sound.h"

void TabBehaviour::Start() {
  for (std::size_t i = 0; i < tabContents.size(); ++i) {
    const engine::GameObject* content = tabContents[i].Get();
    if (content && content->ActiveSelf()) {
      currentTab = static_cast<int>(i);
      break;
    }
  }
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    engine::GameObject* object = tabButtons[i].Get();
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    // i is captured by value, as the loop variable is gone when the click comes.
    if (button) button->onClick.Subscribe(*this, [this, i] { TabChanged(static_cast<int>(i)); });
  }
}

void TabBehaviour::TabChanged(int index) {
  Sound::PlayButton(Sound::Button::Default);
  currentTab = index;
  for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
    TabVisible(i);
    if (i == index)
      TabSelected(i);
    else
      TabUnselected(i);
  }
}

void TabBehaviour::TabVisible(int /*index*/) {}

void TabBehaviour::TabSelected(int index) {
  SetActiveAt(tabContents, index, true);
  SetActiveAt(selectedTabs, index, true);
}

void TabBehaviour::TabUnselected(int index) {
  SetActiveAt(tabContents, index, false);
  SetActiveAt(selectedTabs, index, false);
}

void TabBehaviour::SetActiveAt(const std::vector<engine::Ref<engine::GameObject>>& objects, int index, bool active) {
  // The lists may differ in length: a tab without an entry here is passed over.
  if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return;
  if (engine::GameObject* object = objects[static_cast<std::size_t>(index)].Get()) object->SetActive(active);
}
