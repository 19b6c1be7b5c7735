/*
 * Picks the background once, at Start; a missing image or sprite leaves the picture unchanged.
 */
#include "kit/widgets/BackgroundChanger.h"

#include "kit/store/LevelController.h"

std::size_t BackgroundChanger::PictureIndex(int level, const std::vector<int>& levelIndexes) {
  // Searches from the end: with first levels 1, 6, 11, 16, 21, level 12 gives 2.
  for (std::size_t k = levelIndexes.size(); k-- > 0;)
    if (level >= levelIndexes[k]) return k;
  return 0;
}

void BackgroundChanger::Start() {
  const std::size_t k = PictureIndex(LevelController::GetCurrentLevel(), levelIndexes);
  if (engine::UiImage* shown = image.Get(); shown && k < sprites.size()) shown->sprite = sprites[k];
}
