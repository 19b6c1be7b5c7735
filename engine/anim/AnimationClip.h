#pragma once
// A named, keyframed animation of a node and its descendants: scale, alpha, position
// offset, rotation about z and colour, each curve aimed at the animated node ("") or at a
// descendant by its path of child names ("Panel/Title"). Written in code:
//
//   AnimationClip("show", 0.3f)
//       .Scale({{0, 0.6f}, {0.2f, 1.08f}, {0.3f, 1}})
//       .Alpha({{0, 0}, {0.15f, 1}})
//       .Alpha({{0, 0}, {0.3f, 1}}, "Panel/Title");
//
// Values are relative to the node's rest pose: scale multiplies it, offsets add to its
// local position, rotation adds degrees about z, colour and alpha tint its drawables.
// A later curve for the same property and path replaces the earlier one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/Color.h"

namespace engine {

enum class ClipProperty { ScaleX, ScaleY, Alpha, OffsetX, OffsetY, RotationZ };

// What a clip gives one node at one time; unset members are not animated by the clip.
struct ClipSample {
  std::optional<float> scaleX, scaleY, alpha, offsetX, offsetY, rotationZ;
  std::optional<Color> color;
};

class AnimationClip {
 public:
  // A negative length counts as 0 (a clip that is over as soon as it starts).
  explicit AnimationClip(std::string name, float length, bool loop = false);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool IsLooping() const { return loop_; }

  AnimationClip& Loop(bool loop = true);
  AnimationClip& Scale(std::vector<Keyframe> keys, std::string path = {});
  AnimationClip& ScaleX(std::vector<Keyframe> keys, std::string path = {});
  AnimationClip& ScaleY(std::vector<Keyframe> keys, std::string path = {});
  AnimationClip& Alpha(std::vector<Keyframe> keys, std::string path = {});
  AnimationClip& Offset(std::vector<Keyframe> xKeys, std::vector<Keyframe> yKeys, std::string path = {});
  AnimationClip& OffsetX(std::vector<Keyframe> keys, std::string path = {});
  AnimationClip& OffsetY(std::vector<Keyframe> keys, std::string path = {});
  AnimationClip& RotationZ(std::vector<Keyframe> keys, std::string path = {});
  AnimationClip& Tint(std::vector<ColorKeyframe> keys, std::string path = {});

  // The clip's own time for `time` seconds of playing: wrapped into [0, length) when
  // looping, held at the length once a clip that does not loop has ended.
  float ClipTime(float time) const;
  // The values at `time` seconds of playing (wrapped or held as ClipTime says).
  ClipSample Sample(float time, std::string_view path = {}) const;
  // Every path the clip animates, each once, in the order first used.
  std::vector<std::string> TargetPaths() const;
  // True when some curve changes the colour or alpha of `path`.
  bool AnimatesTint(std::string_view path) const;

 private:
  struct Curve {
    std::string path;
    ClipProperty property;
    std::vector<Keyframe> keys;
  };
  struct ColorCurve {
    std::string path;
    std::vector<ColorKeyframe> keys;
  };

  AnimationClip& Add(ClipProperty property, std::vector<Keyframe> keys, std::string path);

  std::string name_;
  float length_;
  bool loop_;
  std::vector<Curve> curves_;
  std::vector<ColorCurve> colorCurves_;
};

}  // namespace engine
