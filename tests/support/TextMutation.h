#pragma once
// One mutant of a well-formed text for the readers' mutation tests: a few characters of
// `alphabet` changed, put in or taken out at places the seeded source picks.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace testsupport {

inline std::string MutatedText(engine::Rng& rng, std::string text, std::string_view alphabet, int mostEdits) {
  for (int edits = rng.Range(1, mostEdits); edits > 0; --edits) {
    const auto at = static_cast<std::size_t>(rng.Range(0, static_cast<int>(text.size())));
    const char c = alphabet[static_cast<std::size_t>(rng.Range(0, static_cast<int>(alphabet.size())))];
    switch (rng.Range(0, 3)) {
      case 0: if (at < text.size()) text[at] = c; break;
      case 1: text.insert(at, 1, c); break;
      default: if (at < text.size()) text.erase(at, 1); break;
    }
  }
  return text;
}

}  // namespace testsupport
