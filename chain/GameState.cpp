/*
 * Keeps the stack of activities and, beside it, the numbers of open flights, so that BeginFlying
 * and a matching EndFlying change both together.
 */
#include "chain/GameState.h"

#include <algorithm>

void GameState::Init() {
  states = {State::Normal};
  // lastFlight is not reset: a number held over from the previous level then matches no flight of
  // the new one.
  flights.clear();
}

int GameState::BeginFlying() {
  Begin(State::Flying);
  flights.push_back(++lastFlight);
  return lastFlight;
}

void GameState::EndFlying(int flight) {
  auto it = std::find(flights.begin(), flights.end(), flight);
  if (it == flights.end()) return;
  flights.erase(it);
  End(State::Flying);
}

void GameState::EndFlying() {
  if (!flights.empty()) flights.erase(flights.begin());
  End(State::Flying);
}

void GameState::Begin(State state) { states.push_back(state); }

void GameState::End(State state) {
  if (state == State::Normal) return;
  auto it = std::find(states.begin(), states.end(), state);
  if (it != states.end()) states.erase(it);
}

bool GameState::Contains(State state) { return std::find(states.begin(), states.end(), state) != states.end(); }

bool GameState::IsNormal() { return states.size() == 1 && states.front() == State::Normal; }
