#pragma once
// Writing a whole file so that a failure is seen: every write, the flush and the close are
// checked, because a full disk often shows only at the flush or the close.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `path`, replacing what was there. Empty on success, else the problem
// ("No space left on device", ...); the problem does not name the path: the caller says
// which file.
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
