#include "chain/GameState.h"

#include <algorithm>

void GameState::Init() { states = {State::Normal}; }

void GameState::Begin(State state) { states.push_back(state); }

void GameState::End(State state) {
  if (state == State::Normal) return;
  auto it = std::find(states.begin(), states.end(), state);
  if (it != states.end()) states.erase(it);
}

bool GameState::Contains(State state) { return std::find(states.begin(), states.end(), state) != states.end(); }

bool GameState::IsNormal() { return states.size() == 1 && states.front() == State::Normal; }
