/*
 * Owns a file and the trace writing into it, and turns a failed close into text.
 */
#include "app/TraceFile.h"

#include <cerrno>
#include <cstring>

namespace app {

bool TraceFile::Open(const std::string& path) {
  file_.open(path, std::ios::trunc);
  if (file_) trace_ = std::make_unique<PlayTrace>(file_);
  return static_cast<bool>(file_);
}

std::string TraceFile::Close() {
  if (!trace_) return {};
  std::string problem = trace_->Problem();
  // Cleared so that an older errno cannot pass for this close's reason.
  errno = 0;
  file_.close();
  if (problem.empty() && file_.fail()) problem = errno != 0 ? std::strerror(errno) : "the file could not be closed";
  trace_.reset();
  return problem;
}

}  // namespace app
