// libFuzzer entry: each input is read as a level file and as a wave's listBalls. A broken
// rule (LevelFuzzCheck.h) aborts, so libFuzzer keeps the input as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/chain/LevelFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& problem : {levelfuzz::CheckLoad(bytes), levelfuzz::CheckTokens(bytes)})
    if (problem) {
      std::fprintf(stderr, "%s\n", problem->c_str());
      std::abort();
    }
  return 0;
}
