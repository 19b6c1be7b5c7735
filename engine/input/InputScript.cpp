#include "engine/input/InputScript.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

// What a step not listed in the script repeats from the step before it.
PointerFrame Carried(const PointerFrame& previous) {
  PointerFrame f;
  f.held = previous.held;
  f.position = previous.position;
  return f;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  std::int64_t lastStep = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = fmt::format("input script line {}: {}", lineNumber, why);
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::int64_t step;
    float x, y;
    std::string flags;
    if (!(fields >> step >> x >> y >> flags)) return fail("expected '<step> <x> <y> <flags>'");
    std::string extra;
    if (fields >> extra) return fail("unexpected text after the flags");
    if (step < 1) return fail("steps count from 1");
    if (step <= lastStep) return fail("steps must increase");
    PointerFrame f;
    f.position = {x, y};
    if (flags != "-")
      for (char c : flags) {
        switch (c) {
          case 'H': f.held = true; break;
          case 'D': f.wentDown = true; break;
          case 'U': f.wentUp = true; break;
          case 'B': f.back = true; break;
          case 'S': f.swap = true; break;
          default: return fail(fmt::format("unknown flag '{}'", c));
        }
      }
    script.frames_[step] = f;
    lastStep = step;
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
  std::ifstream file(path);
  if (!file) {
    if (error) *error = fmt::format("cannot read input script {}", path);
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << file.rdbuf();
  std::string why;
  auto script = Parse(buffer.str(), &why);
  if (!script && error) *error = path + ": " + why;
  return script;
}

PointerFrame InputScript::FrameAt(std::int64_t step) const {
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
    if (flags.empty()) flags = "-";
    out += fmt::format("{} {} {} {}\n", step, f.position.x, f.position.y, flags);
  }
  return out;
}

bool InputScript::Save(const std::string& path, std::string* error) const {
  std::ofstream file(path, std::ios::trunc);
  file << ToText();
  file.flush();
  if (!file) {
    if (error) *error = fmt::format("cannot write input script {}", path);
    return false;
  }
  return true;
}

void InputRecorder::Record(std::int64_t step, const PointerFrame& frame) {
  if (frame != Carried(last_) || step == 1) script_.Set(step, frame);
  last_ = frame;
}

}  // namespace engine
