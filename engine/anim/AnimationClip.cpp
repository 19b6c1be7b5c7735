/*
 * Builds an animation from keyed curves and reads it back at a given time. The building calls
 * funnel number curves into one adding step, and colour curves go through the same steps in a list
 * of their own, so a property and path pair holds at most one curve, with its keys sorted and
 * never empty. Sampling relies on that: it maps playing time to clip time once, then evaluates the
 * curves whose path matches exactly and leaves the rest of the result unset.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stability matters for keys at the same time: {0.2f, 1}, {0.2f, 0} in mid-curve keep their
  // order and so make a jump from 1 to 0 at 0.2 s.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
  // Written as a negation so that NaN, which fails this comparison, ends up as 0 too.
  if (!(length_ >= 0)) {
    spdlog::warn("Animation clip '{}': length {} is not a time; using 0", name_, length);
    length_ = 0;
  }
}

AnimationClip& AnimationClip::Loop(bool loop) {
  loop_ = loop;
  return *this;
}

AnimationClip& AnimationClip::Add(ClipProperty property, std::vector<Keyframe> keys, std::string path) {
  // An empty list leaves an earlier curve in place; sampling reads the first key, so a curve
  // without keys must not be stored.
  if (keys.empty()) return *this;
  SortByTime(keys);
  std::erase_if(curves_, [&](const Curve& c) { return c.property == property && c.path == path; });
  curves_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Scale(std::vector<Keyframe> keys, std::string path) {
  // The first call copies keys and path because the second moves them away.
  Add(ClipProperty::ScaleX, keys, path);
  return Add(ClipProperty::ScaleY, std::move(keys), std::move(path));
}

AnimationClip& AnimationClip::ScaleX(std::vector<Keyframe> keys, std::string path) {
  return Add(ClipProperty::ScaleX, std::move(keys), std::move(path));
}

AnimationClip& AnimationClip::ScaleY(std::vector<Keyframe> keys, std::string path) {
  return Add(ClipProperty::ScaleY, std::move(keys), std::move(path));
}

AnimationClip& AnimationClip::Alpha(std::vector<Keyframe> keys, std::string path) {
  return Add(ClipProperty::Alpha, std::move(keys), std::move(path));
}

AnimationClip& AnimationClip::Offset(std::vector<Keyframe> xKeys, std::vector<Keyframe> yKeys, std::string path) {
  Add(ClipProperty::OffsetX, std::move(xKeys), path);
  return Add(ClipProperty::OffsetY, std::move(yKeys), std::move(path));
}

AnimationClip& AnimationClip::OffsetX(std::vector<Keyframe> keys, std::string path) {
  return Add(ClipProperty::OffsetX, std::move(keys), std::move(path));
}

AnimationClip& AnimationClip::OffsetY(std::vector<Keyframe> keys, std::string path) {
  return Add(ClipProperty::OffsetY, std::move(keys), std::move(path));
}

AnimationClip& AnimationClip::RotationZ(std::vector<Keyframe> keys, std::string path) {
  return Add(ClipProperty::RotationZ, std::move(keys), std::move(path));
}

AnimationClip& AnimationClip::Tint(std::vector<ColorKeyframe> keys, std::string path) {
  if (keys.empty()) return *this;
  SortByTime(keys);
  std::erase_if(colorCurves_, [&](const ColorCurve& c) { return c.path == path; });
  colorCurves_.push_back({std::move(path), std::move(keys)});
  return *this;
}

float AnimationClip::ClipTime(float time) const {
  // Returns before fmod could divide by a zero length, which would give NaN.
  if (time <= 0 || length_ <= 0) return 0;
  // With length 2, time 5 gives 1 and time 4 gives 0, so a loop shows its first key, not its last,
  // at the wrap.
  if (loop_) return std::fmod(time, length_);
  return std::min(time, length_);
}

ClipSample AnimationClip::Sample(float time, std::string_view path) const {
  const float t = ClipTime(time);
  ClipSample out;
  for (const Curve& c : curves_) {
    if (c.path != path) continue;
    const float v = SampleCurve(c.keys, t);
    switch (c.property) {
      case ClipProperty::ScaleX: out.scaleX = v; break;
      case ClipProperty::ScaleY: out.scaleY = v; break;
      case ClipProperty::Alpha: out.alpha = v; break;
      case ClipProperty::OffsetX: out.offsetX = v; break;
      case ClipProperty::OffsetY: out.offsetY = v; break;
      case ClipProperty::RotationZ: out.rotationZ = v; break;
    }
  }
  for (const ColorCurve& c : colorCurves_)
    if (c.path == path) out.color = SampleCurve(c.keys, t);
  return out;
}

std::vector<std::string> AnimationClip::TargetPaths() const {
  std::vector<std::string> paths;
  auto note = [&](const std::string& p) {
    if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
  };
  for (const Curve& c : curves_) note(c.path);
  for (const ColorCurve& c : colorCurves_) note(c.path);
  return paths;
}

bool AnimationClip::AnimatesTint(std::string_view path) const {
  return std::any_of(colorCurves_.begin(), colorCurves_.end(), [&](const ColorCurve& c) { return c.path == path; }) ||
         std::any_of(curves_.begin(), curves_.end(),
                     [&](const Curve& c) { return c.path == path && c.property == ClipProperty::Alpha; });
}

}  // namespace engine
