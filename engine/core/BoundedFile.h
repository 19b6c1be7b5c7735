#pragma once
// Reading a whole file that came from outside (a level, a recording, a settings file) with
// a ceiling on its size, so that a device, a pipe or a runaway file cannot eat the memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct BoundedFile {
  std::optional<std::string> bytes;  // the whole file; empty on failure
  std::string problem;               // why not, on failure: "is a directory", "does not exist", ...
};

// The bytes of the regular file at `path`, at most `maxBytes` of them. Refuses what is not
// a regular file (directories, devices, pipes) and anything larger than the ceiling
// without reading it whole. `problem` never names the path: the caller says which file.
BoundedFile ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
