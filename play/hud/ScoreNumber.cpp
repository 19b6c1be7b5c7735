/*
 * Holds the running score; both the reset at Start and every addition go through SetNumber, which
 * keeps the label in step.
 */
#include "play/hud/ScoreNumber.h"

#include <string>

void ScoreNumber::Awake() { instance = this; }

void ScoreNumber::Start() { SetNumber(0); }

void ScoreNumber::SetNumber(int value) {
  number_ = value;
  if (engine::UiText* text = label.Get()) text->text = std::to_string(number_);
}

void ScoreNumber::AddScore(int value) { SetNumber(number_ + value); }
