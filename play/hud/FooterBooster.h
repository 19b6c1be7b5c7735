#pragma once
// One button of the booster bar under the play field. A tap uses one booster of its kind
// when the moment allows it, or opens the shop when none is left:
//
// | boosterID | allowed when                         | does                         |
// |-----------|--------------------------------------|------------------------------|
// | 0         | no rain bomb is still falling        | a rain of bombs on the chains |
// | 1         | a ball is loaded and it is no bomb   | loads a bomb                  |
// | 2         | a ball is loaded, not multi-colour   | loads a multi-colour ball     |
// | 3         | a ball is loaded, not a colour ball  | loads a colour ball           |
// | 4         | nothing is in progress (Normal)      | the chains run back a little  |
//
// A booster is used up only when its action runs. Once the level has ended the buttons do
// nothing. The count shown and spent is the one of `boosterNumber` (its own boosterID);
// the action is the button's.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/widgets/BoosterNumber.h"

namespace engine {
class ArtLibrary;
}

class FooterBooster : public engine::Component {
 public:
  static constexpr int BOOSTER_COUNT = 5;

  int boosterID = 0;
  engine::Ref<BoosterNumber> boosterNumber;

  // Answers the taps of the Button on its own object.
  void Start() override;
  void OnClick();

  // The bar's button for booster `id` under `parent`, `size` canvas units wide, at
  // `position` from the parent's point `corner` (fractions). `art` may be null.
  static FooterBooster& Build(engine::GameObject& parent, engine::ArtLibrary* art, int id, float size,
                              glm::vec2 position, glm::vec2 corner);

 private:
  // Runs the action when its condition holds; false (nothing done) otherwise.
  bool Use();
};
