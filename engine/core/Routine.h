#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//   engine::Routine Spawning() {
//     co_await engine::Wait(0.5f);      // game time
//     co_await engine::NextFrame();
//     co_await engine::WaitUntil([this] { return ready; });
//     co_await OtherRoutine();          // runs it to its end first
//   }
//   engine::StartRoutine(*this, Spawning());
//
// A routine runs at once up to its first wait, and then from step 5 of the frame on
// which its wait is over. It is destroyed, mid-wait, when its owner leaves the scene.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

class RoutineRunner;

namespace detail {
struct WaitState {
  enum class Kind { None, Time, Frame, Predicate, Child } kind = Kind::None;
  double until = 0;            // Time
  std::int64_t afterFrame = 0;  // Frame
  std::function<bool()> predicate;
  std::shared_ptr<bool> childDone;
};
}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::WaitState wait;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    RoutineRunner* runner = nullptr;
    const Owner* owner = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine inside another runs it as a child with the same owner.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Identifies a started routine, for StopRoutine.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitPredicate {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time; 0 or less waits for the next frame.
inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
// Checked once per frame in step 5; returns at once when already true.
inline WaitPredicate WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

// Starts a routine on its owner's scene.
RoutineId StartRoutine(const Owner& owner, Routine routine);
void StopRoutine(const Owner& owner, RoutineId id);
void StopAllRoutines(const Owner& owner);

class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  RoutineId Start(const Owner& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Owner& owner);
  // Resumes every routine whose wait is over (frame step 5).
  void Step();
  // Frees the routines of owners that have left the scene.
  void Purge();
  std::size_t Count() const;

 private:
  friend class Routine;
  struct Entry {
    std::uint64_t id;
    Owner owner;
    Routine::Handle handle;
    bool stopped = false;
  };
  RoutineId Launch(const Owner& owner, Routine::Handle handle);
  void Resume(Entry& entry);
  bool Ready(const detail::WaitState& wait) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
