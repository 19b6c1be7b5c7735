#pragma once
// Whether the level being started is the first play of the newest unlocked level. The map
// sets it when a level button is pressed; the play scene's ruby box and boss rewards read
// and flip it.
class FirstPlay {
 public:
  static inline bool flag = true;
};
