/*
 * Writes a buffer through C stdio and returns the text of the first error met.
 */
#include "engine/core/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return std::strerror(errno);
  std::string problem;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
    problem = std::strerror(errno);
  // Closes even after a failed write, but an earlier problem wins.
  if (std::fclose(file) != 0 && problem.empty()) problem = std::strerror(errno);
  return problem;
}

}  // namespace engine
