#pragma once
// Shows the picture that belongs to the current level: on its first frame `image` shows
// sprites[k], k being the last entry of levelIndexes (ascending first levels) that the
// current level has reached, 0 when it has reached none.
//
// The home screen and the map use the game's backdrops this way (BACKDROP_FIRST_LEVELS):
// meadow from level 1, desert from 6, ocean from 11, night from 16, candy from 21.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

class BackgroundChanger : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 5> BACKDROPS{"backdrop/meadow", "backdrop/desert", "backdrop/ocean",
                                                             "backdrop/night", "backdrop/candy"};
  static constexpr std::array<int, 5> BACKDROP_FIRST_LEVELS{1, 6, 11, 16, 21};

  engine::Ref<engine::UiImage> image;
  std::vector<engine::Sprite> sprites;
  std::vector<int> levelIndexes;

  void Start() override;

  // The entry for `level`.
  static std::size_t PictureIndex(int level, const std::vector<int>& levelIndexes);
};
