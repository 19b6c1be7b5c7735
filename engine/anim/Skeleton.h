#pragma once
// A figure animated on numbered tracks (0, 1, ...), each playing one animation of its rig
// at a time, with a queue of animations to follow:
//
//   skeleton.SetAnimation(1, "ban1", false);
//   skeleton.AddAnimation(1, "idle1", true, 0);
//
// Rules:
// - Times advance by deltaTime x timeScale (negative counts as 0) in LateUpdate, after the
//   frame's Update, routines, timers and tweens. An entry's track time is the scaled game
//   time since it was set: calls made during a frame first bring the tracks up to that
//   frame, so it does not matter whether the caller runs before or after the skeleton.
// - SetAnimation replaces what the track plays and drops its queue; the new entry starts
//   at once.
// - AddAnimation queues after the track's last entry. It starts `delay` seconds after that
//   entry ends: for one that does not loop, after its length (at once, plus the delay, if
//   it has already ended); for a loop, at the end of the loop in progress when the call is
//   made (for a loop still queued, after its first pass). Negative delays count as 0. On an
//   empty track the entry is current at once and starts after `delay`.
// - When an entry starts, the time by which the frame overran the switch carries into it,
//   so switches land where they are due whatever the step.
// - A one-shot entry that has ended with nothing queued stays current, held at its end.
// - onStart(track, name) fires when an entry starts. onComplete(track, name) fires when a
//   one-shot entry reaches its end (once) and each time a loop completes (at most once per
//   frame). Both are delivered at the end of the skeleton's LateUpdate in the order they
//   happened, so a listener may set or queue animations.
// - An animation name the rig does not know is logged once per name and changes nothing;
//   the call returns null.
// - flipX mirrors the figure about its origin; it changes no times.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonRig.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"
#include "engine/render/Drawable.h"

namespace engine {

class Skeleton : public Drawable {
 public:
  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<SkeletonRig> rig) : rig_(std::move(rig)) {}

  // A new rig starts with every track empty.
  void SetRig(std::shared_ptr<SkeletonRig> rig);
  const std::shared_ptr<SkeletonRig>& Rig() const { return rig_; }

  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();

  // What the track plays now (possibly waiting for its delay), or null.
  TrackEntryPtr Current(int track) const;
  // The entries waiting on the track, in the order they will play.
  std::vector<TrackEntryPtr> Queued(int track) const;
  // Indices of the tracks that have a current entry, ascending.
  std::vector<int> ActiveTracks() const;

  bool flipX = false;
  float timeScale = 1;
  Event<int, const std::string&> onStart;
  Event<int, const std::string&> onComplete;

  void Start() override { started_ = true; }
  void LateUpdate() override;
  void Draw(Painter& painter) override;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  struct Notice {
    bool start;
    int track;
    std::string name;
  };

  std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
  void CatchUp();
  void Advance(double dt);
  void AdvanceTrack(Track& track, double dt);
  void BeginEntry(Track& track, std::shared_ptr<TrackEntry> entry, double carried);
  void PlayInto(TrackEntry& entry, double dt);
  void Deliver();

  std::shared_ptr<SkeletonRig> rig_;
  std::map<int, Track> tracks_;
  std::set<std::string, std::less<>> warnedNames_;
  std::vector<Notice> notices_;
  bool started_ = false;
  std::int64_t advancedFrame_ = -1;  // the last frame whose time the tracks include
};

}  // namespace engine
