#pragma once
// Tabs inside a dialog: one button, one content and one highlight per tab. Selecting a tab
// clicks, shows its content and highlight and hides those of every other tab. A click on
// tabButtons[i] (its Button) selects tab i.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"

class TabBehaviour : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> tabButtons;
  std::vector<engine::Ref<engine::GameObject>> tabContents;
  std::vector<engine::Ref<engine::GameObject>> selectedTabs;  // the highlight of each tab
  std::vector<engine::Ref<engine::GameObject>> tabNameObjects;
  engine::Ref<engine::UiText> tabName;
  int currentTab = 0;

  // currentTab becomes the first tab whose content is active (unchanged when none is).
  void Start() override;

  // Clicks, then for every tab: TabVisible, and TabSelected for `index`, TabUnselected
  // for the others.
  void TabChanged(int index);
  void SetCurrentTab(int index) { TabChanged(index); }

  virtual void TabVisible(int index);
  virtual void TabSelected(int index);
  virtual void TabUnselected(int index);

 private:
  static void SetActiveAt(const std::vector<engine::Ref<engine::GameObject>>& objects, int index, bool active);
};
