#pragma once
// The continue offer, shown when the fifth ball falls into the hole. Half a second after
// it opens the level stands still. The player may pay CONTINUE_PRICE rubies (with at least
// that many in the purse) to have the chains run backward for 5 s and play on; with too
// few, a message says so and the shop opens in its place. Or the player gives
// up and the level ends as lost. Closing it any other way lets the level run on unpaid,
// and the eighth ball in the hole ends it.
//
// Or the player watches a rewarded video (`videoButton`, with the RewardedButton): watched
// to the end, it continues the level as a payment would; with no video ready a message
// says so and the offer stays open.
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
  static constexpr std::string_view NO_VIDEO = "No video is ready yet, try again later.";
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
  // Starts the rewarded video for the continue.
  void VideoClick();
  // The video was watched: the offer closes and the chains run backward.
  void ContinueByVideo();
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
