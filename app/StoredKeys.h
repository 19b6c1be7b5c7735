#pragma once
// The keys saved in a device store file, for listing them: the store itself answers only
// for keys one names. Read-only; the file is not changed.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Sorted; empty (with `error`) when the file cannot be read as a store.
std::optional<std::vector<std::string>> ListStoredKeys(const std::filesystem::path& file, std::string& error);

}  // namespace app
