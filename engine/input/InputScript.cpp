/*
 * Keeps a sparse set of pointer frames ordered by step, parses it from text lines and writes it as
 * such lines. FrameAt fills the gaps between entries with Carried, and InputRecorder uses the same
 * rule to leave out frames that the gap would give anyway. The two must keep sharing that rule, or
 * a recording would play back differently.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/SafeText.h"
#include "engine/core/Words.h"

namespace engine {
namespace {

// What a step not listed in the script repeats from the step before it.
PointerFrame Carried(const PointerFrame& previous) {
  // The other fields stay at their defaults, so a press, release or key is not repeated on later
  // steps.
  PointerFrame f;
  f.held = previous.held;
  f.position = previous.position;
  return f;
}

template <typename T>
bool ReadNumber(std::string_view word, T& value) {
  // from_chars stops at the first character it cannot use, so the end is checked too: "12a" is
  // refused, not read as 12.
  const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
  return problem == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error, int firstLine) {
  InputScript script;
  int lineNumber = firstLine - 1;
  std::int64_t lastStep = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = fmt::format("line {}: {}", lineNumber, why);
    return std::nullopt;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    // After a last line without a newline this lies past the text and ends the loop.
    at = end + 1;
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) continue;
    if (words.size() < 4) return fail(fmt::format("expected '<step> <x> <y> <flags>', got '{}'", QuotePrefix(line)));
    if (words.size() > 4) return fail(fmt::format("unexpected text after the flags: '{}'", QuotePrefix(words[4])));
    std::int64_t step = 0;
    float x = 0, y = 0;
    if (!ReadNumber(words[0], step)) return fail(fmt::format("'{}' is not a step number", QuotePrefix(words[0])));
    // from_chars also reads "nan" and "inf", and a nan would slip through the size comparisons.
    if (!ReadNumber(words[1], x) || !ReadNumber(words[2], y) || !std::isfinite(x) || !std::isfinite(y) ||
        std::abs(x) > MAX_COORDINATE || std::abs(y) > MAX_COORDINATE)
      return fail(fmt::format("'{} {}' is not a pointer position", QuotePrefix(words[1]), QuotePrefix(words[2])));
    if (step < 1) return fail("steps count from 1");
    // Refuses duplicates as well as steps that go back.
    if (step <= lastStep) return fail("steps must increase");
    PointerFrame f;
    f.position = {x, y};
    if (words[3] != "-")
      for (char c : words[3]) {
        switch (c) {
          case 'H': f.held = true; break;
          case 'D': f.wentDown = true; break;
          case 'U': f.wentUp = true; break;
          case 'B': f.back = true; break;
          case 'S': f.swap = true; break;
          default: return fail(fmt::format("unknown flag '{}'", SafeUtf8(std::string_view(&c, 1))));
        }
      }
    script.frames_[step] = f;
    lastStep = step;
  }
  return script;
}

PointerFrame InputScript::FrameAt(std::int64_t step) const {
  // Finds the first entry after step, so the one before it is the latest that applies. With
  // entries at 3 and 7, step 5 carries from 3, step 7 is returned whole, and step 2 gets a default
  // frame.
  auto it = frames_.upper_bound(step);
  if (it == frames_.begin()) return {};
  --it;
  return it->first == step ? it->second : Carried(it->second);
}

std::string InputScript::ToText() const {
  std::string out;
  for (const auto& [step, f] : frames_) {
    std::string flags;
    if (f.held) flags += 'H';
    if (f.wentDown) flags += 'D';
    if (f.wentUp) flags += 'U';
    if (f.back) flags += 'B';
    if (f.swap) flags += 'S';
    out += fmt::format("{} {} {} {}\n", step, f.position.x, f.position.y,
                       flags.empty() ? std::string_view("-") : std::string_view(flags));
  }
  return out;
}

void InputRecorder::Record(std::int64_t step, const PointerFrame& frame) {
  // For a pointer pressed at step 4 and held still, step 4 is stored and step 5 is not, as it
  // equals what step 4 carries.
  if (frame != Carried(last_) || step == 1) script_.Set(step, frame);
  // Updated for skipped frames too, since the next comparison is with the frame just before.
  last_ = frame;
}

}  // namespace engine
