#pragma once
// One animation set or queued on a skeleton's track. Entries are shared with callers as
// read-only handles: a handle stays readable after its entry has left the track (it then
// shows the entry as it was when it left).
#include <memory>
#include <string>

namespace engine {

class TrackEntry {
 public:
  int Track() const { return track_; }
  const std::string& Name() const { return name_; }
  bool Loop() const { return loop_; }
  // The animation's length, from the rig.
  float Duration() const { return duration_; }
  // Seconds played since the entry started (scaled by the skeleton's timeScale).
  float TrackTime() const { return static_cast<float>(trackTime_); }
  // Where in the animation it is: wrapped for a loop, held at the end for a one-shot.
  float AnimationTime() const;
  // Played through at least once.
  bool IsComplete() const;
  // False while it waits in the queue or for the delay it was given on an empty track.
  bool HasStarted() const { return started_; }

 private:
  friend class Skeleton;

  int track_ = 0;
  std::string name_;
  bool loop_ = false;
  float duration_ = 0;
  double trackTime_ = 0;
  // Queued: the previous entry's track time at which this one starts. Current but not
  // started: seconds left before it starts.
  double delay_ = 0;
  bool started_ = false;
  bool completeSent_ = false;
};

using TrackEntryPtr = std::shared_ptr<const TrackEntry>;

}  // namespace engine
