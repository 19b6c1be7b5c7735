#pragma once
// The one global play state: a stack of the activities in progress (a shot in flight, a
// ball gliding into a chain, a run rolling back, a pusher hand-over, a backward run) and
// the pause flag of the dialogs. Shooting waits for an empty stack; every lead ball reads
// the stack and the flag each frame.
#include <cstdint>
#include <vector>

class GameState {
 public:
  enum class State : std::int32_t { Normal = 0, Flying = 1, Joining = 2, Reversing = 3, ReplacingPusher = 4, Backwarding = 5 };

  // A multiset used as a stack; Normal is always its first entry and never removed.
  static inline std::vector<State> states{State::Normal};
  // While set, every lead ball except the trace marker stands still.
  static inline bool pauseGame = false;

  // A level starts with exactly Normal, whatever the previous level left.
  static void Init();

  // Begin appends (overlapping activities of one kind count twice); End removes the first
  // matching entry and does nothing when there is none.
  //
  // Each shot's flight is one Flying entry with its own number, so that however many
  // things end it (the shot's contacts, the field's edge, the item it hits) it ends once,
  // and a shot that flew on never ends a later shot's flight. 0 is no flight.
  static int BeginFlying();
  static void EndFlying(int flight);
  // Ends the oldest flight still open, whichever shot it is: for what touches a chain ball
  // rather than a shot and still ends the flight in the air.
  static void EndFlying();
  static void BeginJoining() { Begin(State::Joining); }
  static void BeginReversing() { Begin(State::Reversing); }
  static void BeginReplacingPusher() { Begin(State::ReplacingPusher); }
  static void BeginBackwarding() { Begin(State::Backwarding); }
  static void EndJoining() { End(State::Joining); }
  static void EndReversing() { End(State::Reversing); }
  static void EndReplacingPusher() { End(State::ReplacingPusher); }
  static void EndBackwarding() { End(State::Backwarding); }

  // Nothing in progress: the stack holds Normal alone. The pause flag does not count.
  static bool IsNormal();
  static bool IsReversing() { return Contains(State::Reversing); }
  static bool IsReplacingPusher() { return Contains(State::ReplacingPusher); }
  static bool IsBackwarding() { return Contains(State::Backwarding); }

 private:
  static inline std::vector<int> flights;  // open flights, oldest first
  static inline int lastFlight = 0;

  static void Begin(State state);
  static void End(State state);
  static bool Contains(State state);
};
