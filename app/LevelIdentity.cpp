/*
 * Builds a level's identity without parsing the level: a number becomes its decimal text, a file
 * the MD5 of its bytes, and exactly one of text and problem is filled.
 */
#include "app/LevelIdentity.h"

#include "chain/LevelLoader.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/SafeText.h"
#include "engine/crypto/Md5.h"

namespace app {

LevelIdentity IdentifyLevel(int level) { return {std::to_string(level), {}}; }

LevelIdentity IdentifyLevelFile(const std::filesystem::path& file) {
  const engine::BoundedFile read = engine::ReadBoundedFile(file, LevelLimits::MAX_FILE_BYTES);
  if (!read.bytes) return {{}, engine::SafeUtf8(file.string()) + " " + read.problem};
  // Raw bytes are hashed, so even a changed space gives another identity.
  const std::optional<std::string> digest = engine::Md5Hex(std::string_view(*read.bytes));
  if (!digest) return {{}, "cannot hash " + engine::SafeUtf8(file.string()) + ": MD5 is not available"};
  return {"md5:" + *digest, {}};
}

}  // namespace app
