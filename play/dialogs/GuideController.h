#pragma once
// The play scene's tips. Show(type) brings up every active tip of that type in the scene,
// Done(type) takes them down, IsShowing(type) asks the first one of that type (as last
// looked up). A level shows its own tip when it starts (ShowForLevel), on every play, and
// the tip's flag is stored each time.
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
  // How long a level's tip stays up unless the player taps it away first.
  static constexpr float TIP_SECONDS = 7;

  static inline engine::Ref<GuideController> instance;

  std::vector<engine::Ref<Guide>> guides;

  void Awake() override;
  void OnDestroy() override;

  void Show(Guide::Type type);
  bool IsShowing(Guide::Type type) const;
  void Done(Guide::Type type);
  // The tip of level `level` (Guide::ForLevel), with its shown flag stored; nothing for a
  // level without one.
  void ShowForLevel(int level, const Attacks* content = nullptr);

  // The tips, one per Guide::Type, under `parent` (the level's interface), with the
  // controller. `art` may be null (nothing to draw).
  static GuideController& Build(engine::GameObject& parent, engine::ArtLibrary* art);

 private:
  // Every tip present and active in the scene.
  void Refresh();
};
