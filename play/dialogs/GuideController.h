#pragma once
// The play scene's tips. Show(type) brings up every active tip of that type in the scene,
// Done(type) takes them down, IsShowing(type) asks the first one of that type (as last
// looked up). A level shows its own tip when it starts (ShowForLevel), on every play, and
// the tip's flag is stored each time; level 1 runs the first level's lesson instead.
//
// A level's tip is a card over a lightly dimmed field: the chains stand still once they
// have rolled in, and a tap anywhere puts it away (no timer does: the player reads it at
// their own pace). The lesson's guides are a pointing hand with a caption that let the
// touch they ask for through to the field.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "play/dialogs/Guide.h"

namespace engine {
class ArtLibrary;
}

class GuideController : public engine::Component {
 public:
  static inline engine::Ref<GuideController> instance;

  std::vector<engine::Ref<Guide>> guides;

  void Awake() override;
  void OnDestroy() override;
  // While a tip that holds the chains shows, they stand still (as the pause item holds
  // them: a chain still rushing in arrives first); when the last one goes they run on.
  void Update() override;

  void Show(Guide::Type type);
  bool IsShowing(Guide::Type type) const;
  void Done(Guide::Type type);
  // The tip of level `level` (Guide::ForLevel), with its shown flag stored; nothing for a
  // level without one. Level 1 starts the first level's lesson where the player has
  // steps of it left.
  void ShowForLevel(int level, const Attacks* content = nullptr);
  // The placed tip of that type, if any (shown or not).
  Guide* Placed(Guide::Type type) const;
  // Whether a tip that holds the chains is showing.
  bool IsHoldingChains() const;

  // The tips, one per Guide::Type, under `parent` (the level's interface), with the
  // controller and the lesson. `art` may be null (nothing to draw).
  static GuideController& Build(engine::GameObject& parent, engine::ArtLibrary* art);

 private:
  // Every tip present and active in the scene.
  void Refresh();

  bool holding_ = false;
};
