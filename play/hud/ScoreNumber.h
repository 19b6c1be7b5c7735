#pragma once
// The score counter: the level's score, shown in its label. Every score of the level
// (explosions, bonuses, bosses) goes through AddScore.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"

class ScoreNumber : public engine::Component {
 public:
  static inline engine::Ref<ScoreNumber> instance;

  engine::Ref<engine::UiText> label;  // may be empty (a headless run draws nothing)

  void Awake() override;
  // The score starts at 0 with each level.
  void Start() override;

  int Number() const { return number_; }
  // Sets the score and redraws the label.
  void SetNumber(int value);
  void AddScore(int value);

 private:
  int number_ = 0;
};
