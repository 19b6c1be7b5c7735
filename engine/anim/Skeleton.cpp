/*
 * Plays a rig's animations on independent tracks and reports starts and completions as deferred
 * notices. Calls that set, queue or clear animations run CatchUp first; LateUpdate advances the
 * tracks only when that has not happened this frame, and advancedFrame_ keeps a frame from being
 * counted twice. Time flows from AdvanceTrack through BeginEntry into PlayInto, the last two
 * gather notices_, and Deliver empties them at the end of LateUpdate.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The object's world transform in the painter's 2D form (z dropped).
glm::mat3 WorldMatrix2D(const GameObject& object) {
  // glm stores columns first: m[0] and m[1] are the x and y axes, m[3] is the translation.
  const glm::mat4 m = object.LocalToWorld();
  return glm::mat3(glm::vec3(m[0][0], m[0][1], 0), glm::vec3(m[1][0], m[1][1], 0), glm::vec3(m[3][0], m[3][1], 1));
}

}  // namespace

void Skeleton::SetRig(std::shared_ptr<SkeletonRig> rig) {
  rig_ = std::move(rig);
  // Entries hold lengths copied from the old rig, so they must go with it. Clearing the warned
  // names lets a name missing from the new rig be logged again.
  tracks_.clear();
  warnedNames_.clear();
}

// Checks everything before a track is touched. Callers index tracks_ only after a non-null result,
// so a refused call does not create an empty track.
std::shared_ptr<TrackEntry> Skeleton::MakeEntry(int track, std::string_view name, bool loop) {
  if (track < 0) {
    spdlog::error("Skeleton '{}': track {} does not exist; '{}' is not played", Object().Name(), track, name);
    return nullptr;
  }
  const std::optional<float> length = rig_ ? rig_->LengthOf(name) : std::nullopt;
  if (!length) {
    if (warnedNames_.emplace(name).second)
      spdlog::warn("Skeleton '{}': no animation named '{}'{}; the track is left as it was", Object().Name(), name,
                   rig_ ? "" : " (it has no rig)");
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->track_ = track;
  entry->name_ = std::string(name);
  entry->loop_ = loop;
  entry->duration_ = std::max(0.0f, *length);
  return entry;
}

TrackEntryPtr Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  CatchUp();
  auto entry = MakeEntry(track, name, loop);
  if (!entry) return nullptr;
  Track& t = tracks_[track];
  t.queue.clear();
  BeginEntry(t, entry, 0);
  return entry;
}

TrackEntryPtr Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  CatchUp();
  auto entry = MakeEntry(track, name, loop);
  if (!entry) return nullptr;
  const double wait = delay > 0 ? delay : 0.0;
  Track& t = tracks_[track];
  const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
  if (last == nullptr) {
    if (wait <= Time::EPSILON) {
      BeginEntry(t, entry, 0);
    } else {
      entry->delay_ = wait;
      // Becomes current with started_ still false, which tells AdvanceTrack to count delay_ down
      // instead of playing.
      t.current = entry;
    }
    return entry;
  }
  const double length = last->duration_;
  // The end is measured on the last entry's own clock, so AdvanceTrack can compare delay_ with its
  // trackTime_. A loop of length 2 at time 5 ends its pass at 2 * (1 + 2) = 6; a one-shot of
  // length 2 held at time 3 gives 3. A length of 0 is handled first because the loop case divides
  // by it.
  double end = 0;
  if (length <= 0)
    end = last->trackTime_;
  else if (last->loop_)
    end = length * (1 + std::floor((last->trackTime_ + Time::EPSILON) / length));
  else
    end = std::max(length, last->trackTime_);
  entry->delay_ = end + wait;
  t.queue.push_back(entry);
  return entry;
}

void Skeleton::ClearTrack(int track) {
  CatchUp();
  tracks_.erase(track);
}

void Skeleton::ClearTracks() {
  CatchUp();
  tracks_.clear();
}

TrackEntryPtr Skeleton::Current(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : it->second.current;
}

std::vector<TrackEntryPtr> Skeleton::Queued(int track) const {
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return {};
  return {it->second.queue.begin(), it->second.queue.end()};
}

std::vector<int> Skeleton::ActiveTracks() const {
  std::vector<int> out;
  for (const auto& [index, track] : tracks_)
    if (track.current) out.push_back(index);
  return out;
}

void Skeleton::CatchUp() {
  // Only a skeleton that ran last frame and runs this frame owes this frame's time now;
  // otherwise LateUpdate (or nothing, when inactive) accounts for it.
  if (!started_ || !IsActiveAndEnabled() || !GetScene().InStep()) return;
  if (advancedFrame_ != Time::frameCount - 1) return;
  Advance(Time::deltaTime * std::max(0.0f, timeScale));
  advancedFrame_ = Time::frameCount;
}

void Skeleton::LateUpdate() {
  if (advancedFrame_ != Time::frameCount) {
    Advance(Time::deltaTime * std::max(0.0f, timeScale));
    advancedFrame_ = Time::frameCount;
  }
  Deliver();
}

void Skeleton::Advance(double dt) {
  for (auto& [index, track] : tracks_) AdvanceTrack(track, dt);
}

void Skeleton::AdvanceTrack(Track& track, double dt) {
  std::shared_ptr<TrackEntry> current = track.current;
  if (!current) return;
  if (!current->started_) {
    // With 0.02 seconds left and a step of 0.05, delay_ falls to -0.03, and those 0.03 seconds are
    // played into the entry as it starts.
    current->delay_ -= dt;
    if (current->delay_ > Time::EPSILON) return;
    const double carried = std::max(0.0, -current->delay_);
    current->delay_ = 0;
    BeginEntry(track, current, carried);
  } else {
    PlayInto(*current, dt);
  }
  // A loop rather than a single test, since one long step may run through several short entries.
  // If the current entry stands at 1.05 and the next is due at 1.0, the next begins with 0.05
  // already played and is then tested against its own follower.
  while (!track.queue.empty() && track.current->trackTime_ + Time::EPSILON >= track.queue.front()->delay_) {
    std::shared_ptr<TrackEntry> next = track.queue.front();
    track.queue.erase(track.queue.begin());
    TrackEntry& leaving = *track.current;
    const double carried = std::max(0.0, leaving.trackTime_ - next->delay_);
    // Takes the overrun back, so a handle kept by a caller shows the moment of the switch. The
    // overrun was already played, so a completion it caused is noted before the next entry's
    // start.
    leaving.trackTime_ = std::min(leaving.trackTime_, next->delay_);
    BeginEntry(track, next, carried);
  }
}

void Skeleton::BeginEntry(Track& track, std::shared_ptr<TrackEntry> entry, double carried) {
  entry->started_ = true;
  entry->trackTime_ = 0;
  entry->delay_ = 0;
  track.current = entry;
  // Noted before PlayInto, because the carried time may already complete a short entry and its
  // start has to be reported first.
  notices_.push_back({true, entry->track_, entry->name_});
  PlayInto(*entry, carried);
}

void Skeleton::PlayInto(TrackEntry& entry, double dt) {
  const double before = entry.trackTime_;
  entry.trackTime_ += dt;
  const double length = entry.duration_;
  bool completed = false;
  if (entry.loop_ && length > 0) {
    // Compares the passes finished before and after the step. With length 1, going from 0.9 to 1.2
    // raises the count from 0 to 1 and completes; going from 0.9 to 3.2 still gives one notice.
    // The epsilon on both sides keeps a pass counted slightly early from being counted again.
    completed = std::floor((entry.trackTime_ + Time::EPSILON) / length) >
                std::floor((before + Time::EPSILON) / length);
  } else if (!entry.completeSent_ && entry.trackTime_ + Time::EPSILON >= length) {
    entry.completeSent_ = true;
    completed = true;
  }
  if (completed) notices_.push_back({false, entry.track_, entry.name_});
}

void Skeleton::Deliver() {
  // Listeners may call SetAnimation and so add to notices_ during this loop; iterating over a
  // local list keeps that valid. What they add goes out with the next Deliver.
  auto notices = std::move(notices_);
  notices_.clear();
  for (const Notice& n : notices) {
    if (n.start)
      onStart(n.track, n.name);
    else
      onComplete(n.track, n.name);
  }
}

void Skeleton::Draw(Painter& painter) {
  if (!rig_ || !visible) return;
  glm::mat3 model = WorldMatrix2D(Object());
  // Multiplied on the right, the mirror acts on local coordinates before the object is placed; on
  // the left it would mirror the object's position too.
  if (flipX) model = model * Scale2D({-1.0f, 1.0f});
  painter.PushTransform(model);
  painter.PushTint(EffectiveTint());
  rig_->Draw(painter, *this);
  painter.PopTint();
  painter.PopTransform();
}

}  // namespace engine
