#pragma once
// How a dialog being shown treats the one already on screen (see DialogController).
#include <cstdint>

enum class DialogShow : std::int32_t {
  DONT_SHOW_IF_OTHERS_SHOWING = 0,  // refused (and removed) while another is showing
  REPLACE_CURRENT = 1,              // the one on screen closes
  STACK = 2,                        // the one on screen hides and comes back afterwards
  SHOW_PREVIOUS = 3,                // re-shows a dialog already on the stack
  OVER_CURRENT = 4,                 // the one on screen stays open beneath it
};
