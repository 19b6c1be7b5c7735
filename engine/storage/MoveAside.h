#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames a damaged file to "<file>.corrupt-<UTC time>" (with "-2", "-3"... when that name is
// taken, so an earlier one is never overwritten) to keep it for inspection. Returns the new
// path, or empty with `error` set when the file could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine
