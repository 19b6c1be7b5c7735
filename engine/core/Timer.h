#pragma once
// Delayed tasks: a parameterless callback run once, `delay` seconds of game time later,
// or on the next frame for a delay of 0. A task whose owner has left the scene is dropped.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

class TimerQueue {
 public:
  using Task = std::function<void()>;

  std::uint64_t Schedule(const Owner& owner, float delay, Task task);
  void Cancel(std::uint64_t id);
  void CancelAll(const Owner& owner);
  // Runs the tasks that are due, in the order they were scheduled (frame step 5).
  void Step();
  void Purge();
  std::size_t Count() const { return tasks_.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    Owner owner;
    double due;
    std::int64_t afterFrame;
    Task task;
    bool cancelled = false;
  };
  std::vector<Entry> tasks_;
  std::uint64_t nextId_ = 1;
};

class Timer {
 public:
  static std::uint64_t Schedule(const Owner& owner, float delay, TimerQueue::Task task);
  static void Cancel(const Owner& owner, std::uint64_t id);
  static void CancelAll(const Owner& owner);
};

}  // namespace engine
