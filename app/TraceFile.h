#pragma once
// The --trace file of a play: opened before the play, the event trace writes into it, and
// closing it says whether every line reached the disk (a full disk shows only there).
#include <fstream>
#include <memory>
#include <string>

#include "play/level/PlayTrace.h"

namespace app {

class TraceFile {
 public:
  // False when the file cannot be made (errno says why).
  bool Open(const std::string& path);
  // The trace to hand to the play; null before a successful Open.
  PlayTrace* Trace() { return trace_.get(); }
  // Empty when every line reached the file, else why not ("No space left on device").
  std::string Close();

 private:
  std::ofstream file_;
  std::unique_ptr<PlayTrace> trace_;
};

}  // namespace app
