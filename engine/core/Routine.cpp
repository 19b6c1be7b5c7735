/*
 * Runs coroutines cooperatively on the thread that calls Step. Starting a routine resumes it at
 * once, up to its first wait; each awaiter writes into the promise what it waits for, and Step
 * resumes the routines whose wait is met. A launched frame belongs to its runner entry, which
 * frees it in Purge or when the runner is destroyed. Awaiting another routine launches that one as
 * an entry of its own, and the parent polls its done flag.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  auto& promise = parent.promise();
  Handle child = Release();
  // The flag is shared because Purge may free the finished child's frame before the parent polls
  // it.
  std::shared_ptr<bool> childDone = child.promise().done;
  // The child runs under the parent's owner, so both are dropped together when that owner goes.
  promise.runner->Launch(*promise.owner, child);
  // A child that finished in its first run lets the parent carry on without losing a frame.
  if (*childDone) return false;
  promise.wait = detail::WaitState{};
  promise.wait.kind = detail::WaitState::Kind::Child;
  promise.wait.childDone = std::move(childDone);
  return true;
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& wait = h.promise().wait;
  wait = detail::WaitState{};
  // A zero or negative wait still gives up the rest of this frame.
  if (seconds <= 0) {
    wait.kind = detail::WaitState::Kind::Frame;
    wait.afterFrame = Time::frameCount;
  } else {
    wait.kind = detail::WaitState::Kind::Time;
    wait.until = Time::time + seconds;
  }
}

void WaitNextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& wait = h.promise().wait;
  wait = detail::WaitState{};
  wait.kind = detail::WaitState::Kind::Frame;
  wait.afterFrame = Time::frameCount;
}

void WaitPredicate::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  auto& wait = h.promise().wait;
  wait = detail::WaitState{};
  wait.kind = detail::WaitState::Kind::Predicate;
  wait.predicate = std::move(predicate);
}

// This and the two stop functions reach the runner through the owner's object, which must
// therefore still exist.
RoutineId StartRoutine(const Owner& owner, Routine routine) {
  return owner.Object()->GetScene().Routines().Start(owner, std::move(routine));
}

void StopRoutine(const Owner& owner, RoutineId id) { owner.Object()->GetScene().Routines().Stop(id); }

void StopAllRoutines(const Owner& owner) { owner.Object()->GetScene().Routines().StopAll(owner); }

RoutineRunner::~RoutineRunner() {
  for (auto& entry : entries_)
    if (entry->handle) entry->handle.destroy();
}

RoutineId RoutineRunner::Start(const Owner& owner, Routine routine) {
  // The frame is not launched here; it is freed with the routine parameter.
  if (!owner.Alive()) return {};
  return Launch(owner, routine.Release());
}

RoutineId RoutineRunner::Launch(const Owner& owner, Routine::Handle handle) {
  if (!handle) return {};
  // Each entry has its own allocation, so the promise's owner pointer and the references held here
  // and in Step stay valid when a resumed routine launches more and entries_ grows.
  auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, handle});
  Entry& ref = *entry;
  handle.promise().runner = this;
  handle.promise().owner = &ref.owner;
  entries_.push_back(std::move(entry));
  Resume(ref);
  return RoutineId{ref.id};
}

void RoutineRunner::Resume(Entry& entry) {
  Routine::Handle handle = entry.handle;
  // Cleared before resuming, since the coroutine writes its next wait while it runs.
  handle.promise().wait = detail::WaitState{};
  handle.resume();
  // A stored exception is rethrown once, to whoever resumed the routine: the caller of Step, or
  // the code that launched it if its first run fails.
  if (auto error = handle.promise().error) {
    handle.promise().error = nullptr;
    std::rethrow_exception(error);
  }
}

bool RoutineRunner::Ready(const detail::WaitState& wait) const {
  using Kind = detail::WaitState::Kind;
  switch (wait.kind) {
    case Kind::None:
      return true;
    case Kind::Time:
      // The tolerance lets a wait end on the expected frame when summed frame times fall just
      // short.
      return Time::time + Time::EPSILON >= wait.until;
    case Kind::Frame:
      // A wait begun in frame 10 is met in frame 11 at the earliest.
      return Time::frameCount > wait.afterFrame;
    case Kind::Predicate:
      return wait.predicate();
    case Kind::Child:
      return *wait.childDone;
  }
  return true;
}

void RoutineRunner::Step() {
  // Routines started during this pass are appended and looked at in the same pass;
  // their waits began this frame, so only a satisfied predicate lets them go on.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    // Resuming a finished coroutine is undefined behaviour, so done entries must be skipped until
    // Purge removes them.
    if (!entry.handle || entry.handle.done() || !entry.owner.Alive()) continue;
    if (Ready(entry.handle.promise().wait)) Resume(entry);
  }
  Purge();
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto& entry : entries_)
    if (entry->id == id.value && entry->handle && !entry->handle.done()) {
      // The frame may be the one running now; it is freed at the next purge.
      entry->handle.promise().wait.kind = detail::WaitState::Kind::Predicate;
      // A predicate that is never true keeps Step from resuming a suspended routine before it is
      // freed.
      entry->handle.promise().wait.predicate = [] { return false; };
      entry->stopped = true;
    }
}

void RoutineRunner::StopAll(const Owner& owner) {
  // Stop only marks entries and removes none, so this loop stays valid.
  for (auto& entry : entries_)
    if (entry->owner.Matches(owner)) Stop(RoutineId{entry->id});
}

void RoutineRunner::Purge() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
    const bool finished = !entry->handle || entry->handle.done() || entry->stopped || !entry->owner.Alive();
    if (finished && entry->handle) entry->handle.destroy();
    return finished;
  });
}

// Entries that ended but still await the next purge are left out.
std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return e->handle && !e->handle.done() && !e->stopped && e->owner.Alive();
  }));
}

}  // namespace engine
