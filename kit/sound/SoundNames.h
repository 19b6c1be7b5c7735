#pragma once
// The names the players ask their clip source for: the effects in the order of the effect
// table (index = Sound::Others value), the button click, and the music tracks in the order
// of the track table from index 1 (0 is Music::Type::None).
#include <array>
#include <string_view>

struct SoundNames {
  static constexpr std::array<std::string_view, 32> EFFECTS = {
      "Shoot", "Hit", "Explosion", "Match",                             // 0-3
      "FireBall", "MoveBack", "Pause", "Win",                           // 4-7
      "Fail", "ChangeColor", "Ganchet", "Trungboss",                    // 8-11
      "Trungcannon", "cannonxuathien", "trungboss2", "boss2xuathien",   // 12-15
      "trungbossbienhinh", "bossbienhinhban", "chapbanh", "bosstrum",   // 16-19
      "c1", "c2", "c3", "c4",                                           // 20-23
      "c5", "booter", "bossdie", "banhra",                              // 24-27
      "trungcannon", "timer", "Bomtime", "booster",                     // 28-31
  };
  static constexpr std::string_view CLICK = "Click";
  static constexpr std::array<std::string_view, 4> MUSIC = {"Home", "Main1", "Main2", "Main3"};
};
