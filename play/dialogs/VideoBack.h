#pragma once
// The continue offer, shown when the fifth ball falls into the hole. Half a second after
// it opens the level stands still. The player may pay CONTINUE_PRICE rubies (with at least
// that many in the purse) to have the chains run backward for 5 s and play on; with too
// few, a message says so and the shop opens in its place. Or the player gives
// up and the level ends as lost. Closing it any other way lets the level run on unpaid,
// and the eighth ball in the hole ends it.
//
// The rewarded-video way to continue comes with the adverts: until then its button
// (`videoButton`) stays hidden.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "kit/dialogs/YesNoDialog.h"

namespace engine {
class ArtLibrary;
}

class VideoBack : public YesNoDialog {
 public:
  static constexpr int CONTINUE_PRICE = 6;
  static constexpr float PAUSE_DELAY = 0.5f;
  static constexpr float MESSAGE_SECONDS = 1.5f;
  static constexpr std::string_view NOT_ENOUGH_RUBIES = "Not enough rubies, please buy more.";
  // Why the level ended, when the player gave up.
  static constexpr const char* GIVE_UP_REASON = "gave_up";

  static inline engine::Ref<VideoBack> instance;

  engine::Ref<engine::GameObject> videoButton;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Close() override;

  // Pays for the continue, or says it cannot and opens the shop.
  void RubiesClick();
  // Gives up: the level ends as lost.
  void DongOver();
  void ReplayClick();
  void CloseDialog();
  void OnToggleChanged();
  void MenuClick() {}

  // The dialog's scene template. `art` may be null (nothing to draw).
  static engine::Template Template(engine::ArtLibrary* art);

 private:
  bool answered_ = false;
};
