/*
 * Turns a recording's text into a header and an input script and back, and maps pointer positions
 * between screen sizes. Load() reads a bounded file and hands its bytes to Parse(), which skips
 * leading comments, gives one line to ParseHeader() and leaves the rest to InputScript::Parse().
 * The first failure ends the parse with a message and no partial recording. ToText() writes the
 * header layout that ParseHeader() reads, so the two must change together.
 */
#include "engine/input/Recording.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/BoundedFile.h"
#include "engine/core/SafeText.h"
#include "engine/core/WholeFile.h"
#include "engine/core/Words.h"

namespace engine {
namespace {

constexpr std::string_view MAGIC = "chainburst-recording";

bool IsDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

template <typename T>
bool ReadWhole(std::string_view word, T& value) {
  // from_chars takes a minus sign for signed types and stops quietly at the first stray character.
  // Checking for digits first rejects "-5" and "12a", and a number too large for T comes back as
  // an error, so "99999999999" fails for a 32-bit int.
  if (!IsDigits(word)) return false;
  const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
  return problem == std::errc() && end == word.data() + word.size();
}

bool ReadScreen(std::string_view text, glm::ivec2& size) {
  // Splits at the first x: "720x1280" gives 720 and 1280, while "720x1280x2" fails because
  // "1280x2" is not all digits. `size` is written only when both sides pass.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ReadWhole(text.substr(0, x), w) || !ReadWhole(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > RecordingHeader::MAX_SCREEN || h > RecordingHeader::MAX_SCREEN) return false;
  size = {w, h};
  return true;
}

// A level is named by its number or by "md5:" and a file's digest.
bool IsLevelText(std::string_view text) {
  if (text.empty() || text.size() > RecordingHeader::MAX_LEVEL_TEXT) return false;
  // The allowed set has no spaces, so a level stays one word of the header. isalnum() is undefined
  // for negative values, hence the cast.
  for (char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

std::optional<RecordingHeader> ParseHeader(std::string_view line, std::string& why) {
  const std::vector<std::string_view> words = SplitWords(line);
  if (words.empty() || words[0] != MAGIC) {
    // A first word made only of digits looks like a step line, which is how a recording without a
    // header begins.
    if (!words.empty() && IsDigits(words[0]))
      why = "this recording is from an older build of the game (it has no header line naming its level, seed "
            "and screen); record the game again";
    else
      why = fmt::format("line 1: expected '{} {} level=... seed=... screen=WxH', got '{}'", MAGIC,
                        RecordingHeader::VERSION, QuotePrefix(line));
    return std::nullopt;
  }
  int version = 0;
  if (words.size() < 2 || !ReadWhole(words[1], version)) {
    why = "line 1: the header has no format version";
    return std::nullopt;
  }
  // Checked before the fields, so another format is reported as such and not as an unknown field.
  if (version != RecordingHeader::VERSION) {
    why = version < RecordingHeader::VERSION
              ? fmt::format("this recording is in format {}, from an older build of the game; this build plays "
                            "format {}; record the game again",
                            version, RecordingHeader::VERSION)
              : fmt::format("this recording is in format {}, from a newer build of the game; this build plays "
                            "format {}",
                            version, RecordingHeader::VERSION);
    return std::nullopt;
  }
  RecordingHeader header;
  bool hasLevel = false, hasSeed = false, hasScreen = false;
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const std::size_t eq = word.find('=');
    // Without '=', find() gives npos and the key is the whole word; a bare "seed" thus has an
    // empty value, which the readers refuse.
    const std::string_view key = word.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : word.substr(eq + 1);
    bool* seen = nullptr;
    bool good = false;
    if (key == "level") {
      seen = &hasLevel;
      good = IsLevelText(value);
      if (good) header.level = value;
    } else if (key == "seed") {
      seen = &hasSeed;
      good = ReadWhole(value, header.seed);
    } else if (key == "screen") {
      seen = &hasScreen;
      good = ReadScreen(value, header.screen);
    } else {
      why = fmt::format("line 1: unknown header field '{}'", QuotePrefix(word));
      return std::nullopt;
    }
    // Comes before the validity check, so a repeated field is reported as a repeat even when its
    // second value is bad.
    if (*seen) {
      why = fmt::format("line 1: '{}' is given twice", QuotePrefix(key));
      return std::nullopt;
    }
    if (!good) {
      why = fmt::format("line 1: '{}' is not a valid {}", QuotePrefix(word), key == "screen" ? "screen size (WxH)" : key);
      return std::nullopt;
    }
    *seen = true;
  }
  if (!hasLevel || !hasSeed || !hasScreen) {
    why = fmt::format("line 1: the header lacks {}", !hasLevel ? "level=" : !hasSeed ? "seed=" : "screen=");
    return std::nullopt;
  }
  return header;
}

}  // namespace

std::optional<Recording> Recording::Parse(std::string_view text, std::string* error) {
  // Comment lines may come before the header.
  std::size_t at = 0;
  int lineNumber = 1;
  // lineNumber ends at the header's own line: after one comment and one blank line it is 3, so the
  // input below is numbered from 4.
  while (at < text.size() && (text[at] == '#' || text[at] == '\n')) {
    const std::size_t end = text.find('\n', at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    ++lineNumber;
  }
  std::string why;
  if (at >= text.size()) {
    if (error) *error = "the recording is empty";
    return std::nullopt;
  }
  std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) end = text.size();
  auto header = ParseHeader(text.substr(at, end - at), why);
  if (!header) {
    if (error) *error = why;
    return std::nullopt;
  }
  const std::string_view body = end < text.size() ? text.substr(end + 1) : std::string_view();
  auto input = InputScript::Parse(body, &why, lineNumber + 1);
  if (!input) {
    if (error) *error = why;
    return std::nullopt;
  }
  return Recording{std::move(*header), std::move(*input)};
}

std::optional<Recording> Recording::Load(const std::string& path, std::string* error) {
  const BoundedFile file = ReadBoundedFile(path, MAX_FILE_BYTES);
  if (!file.bytes) {
    if (error) *error = fmt::format("{} {}", SafeUtf8(path), file.problem);
    return std::nullopt;
  }
  std::string why;
  auto recording = Parse(*file.bytes, &why);
  if (!recording && error) *error = fmt::format("{}: {}", SafeUtf8(path), why);
  return recording;
}

std::string Recording::ToText() const {
  return fmt::format("{} {} level={} seed={} screen={}x{}\n", MAGIC, RecordingHeader::VERSION, header.level,
                     header.seed, header.screen.x, header.screen.y) +
         input.ToText();
}

bool Recording::Save(const std::string& path, std::string* error) const {
  const std::string problem = WriteWholeFile(path, ToText());
  if (problem.empty()) return true;
  if (error) *error = fmt::format("cannot write {}: {}", SafeUtf8(path), problem);
  return false;
}

glm::vec2 RescalePosition(glm::vec2 position, glm::ivec2 from, glm::ivec2 to) {
  // Equal sizes skip the arithmetic, so no rounding creeps in, and a zero `from` would divide by
  // zero. From 720x1280 to 1080x1920, (360, 640) becomes (540, 960).
  if (from == to || from.x <= 0 || from.y <= 0) return position;
  return {position.x * static_cast<float>(to.x) / static_cast<float>(from.x),
          position.y * static_cast<float>(to.y) / static_cast<float>(from.y)};
}

bool SameProportions(glm::ivec2 a, glm::ivec2 b) {
  if (a.x <= 0 || a.y <= 0 || b.x <= 0 || b.y <= 0) return false;
  // a.x / a.y == b.x / b.y, allowing a pixel of rounding on the larger screen's width.
  const double widthAtB = static_cast<double>(a.x) * b.y / a.y;
  // For 720x1280 against 1080x1920 the expected width is 720 * 1920 / 1280 = 1080, so widths from
  // 1079 to 1081 pass. The tolerance counts pixels of b, so swapping the arguments can change a
  // close result.
  return std::abs(widthAtB - b.x) <= 1.0;
}

}  // namespace engine
