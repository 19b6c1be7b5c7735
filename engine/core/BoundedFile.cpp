#include "engine/core/BoundedFile.h"

#include <fstream>
#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace {

std::string SizeText(std::size_t bytes) {
  if (bytes >= 1024 * 1024) return fmt::format("{} MB", bytes / (1024 * 1024));
  if (bytes >= 1024) return fmt::format("{} KB", bytes / 1024);
  return fmt::format("{} bytes", bytes);
}

}  // namespace

BoundedFile ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return {std::nullopt, "does not exist"};
  if (error) return {std::nullopt, "cannot be read: " + error.message()};
  if (std::filesystem::is_directory(status)) return {std::nullopt, "is a directory"};
  if (!std::filesystem::is_regular_file(status)) return {std::nullopt, "is not a regular file"};

  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "cannot be opened"};
  // The size on disk can change between the look and the read, so the ceiling is kept
  // while reading too: one byte more than allowed is enough to know it is too large.
  std::string bytes;
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) {
      return {std::nullopt, "is larger than " + SizeText(maxBytes)};
    }
  }
  if (in.bad()) return {std::nullopt, "could not be read to the end"};
  return {std::move(bytes), {}};
}

}  // namespace engine
