/*
 * Maps the count of earlier explosions to a fixed reward; from 5 up the default case answers, so a
 * long combo keeps earning 20000 each time.
 */
#include "play/level/ComboTable.h"

ComboStep ComboStep::For(int before) {
  using T = Compliment::Type;
  using S = Sound::Others;
  switch (before) {
    case 0: return {std::nullopt, S::Match, 0, false, false};
    case 1: return {T::GoodJob, S::c1, 1000, false, false};
    case 2: return {T::Welldone, S::c2, 2000, false, false};
    case 3: return {T::Great, S::c3, 5000, true, false};
    case 4: return {T::Excellent, S::c4, 10000, false, true};
    default: return {T::Awesome, S::c5, 20000, false, false};
  }
}
