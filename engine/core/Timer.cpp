#include "engine/core/Timer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

std::uint64_t TimerQueue::Schedule(const Owner& owner, float delay, Task task) {
  if (!owner.Alive() || !task) return 0;
  const std::uint64_t id = nextId_++;
  tasks_.push_back(Entry{id, owner, Time::time + std::max(0.0f, delay), Time::frameCount, std::move(task)});
  return id;
}

void TimerQueue::Cancel(std::uint64_t id) {
  for (auto& entry : tasks_)
    if (entry.id == id) entry.cancelled = true;
}

void TimerQueue::CancelAll(const Owner& owner) {
  for (auto& entry : tasks_)
    if (entry.owner.Matches(owner)) entry.cancelled = true;
}

void TimerQueue::Step() {
  // Tasks scheduled by a running task are appended and wait for a later frame, since
  // their frame is the current one.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Entry& entry = tasks_[i];
    if (entry.cancelled || !entry.owner.Alive()) continue;
    if (Time::frameCount <= entry.afterFrame) continue;
    if (Time::time + Time::EPSILON < entry.due) continue;
    entry.cancelled = true;
    Task task = std::move(entry.task);
    task();  // may append to tasks_, so `entry` is not used after this
  }
  Purge();
}

void TimerQueue::Purge() {
  std::erase_if(tasks_, [](const Entry& entry) { return entry.cancelled || !entry.owner.Alive(); });
}

std::uint64_t Timer::Schedule(const Owner& owner, float delay, TimerQueue::Task task) {
  return owner.Object()->GetScene().Timers().Schedule(owner, delay, std::move(task));
}

void Timer::Cancel(const Owner& owner, std::uint64_t id) { owner.Object()->GetScene().Timers().Cancel(id); }

void Timer::CancelAll(const Owner& owner) { owner.Object()->GetScene().Timers().CancelAll(owner); }

}  // namespace engine
