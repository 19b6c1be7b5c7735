#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace engine::testing {

// A fresh, empty folder under the system's temporary folder, removed with everything in it
// when this object goes. Inside namespace engine, gtest's namespace must then be spelled
// ::testing.
class TempDir {
public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chainburst-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    path = pattern;
  }

  TempDir(TempDir&& other) noexcept : path(std::exchange(other.path, {})) {}
  TempDir& operator=(TempDir&& other) noexcept {
    if (this != &other) {
      Remove();
      path = std::exchange(other.path, {});
    }
    return *this;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  ~TempDir() { Remove(); }

  const std::filesystem::path& Path() const { return path; }

  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
  void Remove() {
    if (!path.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  }

  std::filesystem::path path;
};

}  // namespace engine::testing
