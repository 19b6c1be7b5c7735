#pragma once
// Icons, ICON_SIZE design pixels square, painted at UiArt::PAINT_SCALE. Objects (boosters,
// ruby, coin, lock) are drawn as themselves; the control icons (pause, music, sound, back,
// settings, play, close) are round glossy buttons with a white sign on them.
#include <string_view>

#include "engine/raster/Raster.h"

namespace engine {

enum class IconKind {
  BoosterBomb,        // booster 1: a bomb ball
  BoosterMultiColor,  // booster 2: a six-colour ball
  BoosterLaser,       // booster 3: a laser ball firing its beam
  BoosterArrow,       // booster 4: an arrow ball
  BoosterPause,       // booster 5: an hourglass that holds the chain still
  Ruby,
  Coin,
  Lock,
  Pause,
  MusicOn,
  MusicOff,
  SoundOn,
  SoundOff,
  Back,
  Settings,
  Play,
  Close,
};

class IconArt {
 public:
  static constexpr float ICON_SIZE = 96;
  static Raster Icon(IconKind kind);
};

}  // namespace engine
