/*
 * Restores the stored choice at the start and moves the highlight on Select. Selecting changes
 * only selectedIndex and the highlights; the choice reaches the store when SaveChanged is called.
 */
#include "kit/widgets/RadioGroup.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "kit/store/CPlayerPrefs.h"

void RadioGroup::Start() {
  const int stored = CPlayerPrefs::GetInt(preferenceKey, 0);
  // Without highlights there is no choice 0 to fall back on, so the stored index goes on to
  // Select, which refuses it.
  if (!IsChoice(stored) && !highlights.empty()) {
    spdlog::warn("The choice {} stored under '{}' is not one of the {} choices; choice 0 is shown", stored,
                 preferenceKey, highlights.size());
    Select(0);
    return;
  }
  Select(stored);
}

void RadioGroup::Select(int index) {
  if (!IsChoice(index)) {
    spdlog::error("Choice {} is not one of the {} choices under '{}'", index, highlights.size(), preferenceKey);
    return;
  }
  for (std::size_t i = 0; i < highlights.size(); ++i)
    if (engine::UiImage* highlight = highlights[i].Get()) highlight->Object().SetActive(static_cast<int>(i) == index);
  selectedIndex = index;
}

void RadioGroup::SaveChanged() { CPlayerPrefs::SetInt(preferenceKey, selectedIndex); }
