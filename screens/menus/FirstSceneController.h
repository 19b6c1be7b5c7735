#pragma once
// The first scene's own work: the frame rate, the stored version texts, and the back key,
// which asks whether to quit when no dialog is showing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FirstSceneController : public engine::Component {
 public:
  static constexpr int TARGET_FRAME_RATE = 60;

  static inline engine::Ref<FirstSceneController> instance;

  std::string androidVersion = "1.2.0.0";
  std::string iosVersion = "1.1";

  // Stores the version texts. The frame loop always steps at TARGET_FRAME_RATE.
  void Awake() override;
  void Start() override;

  // The quit dialog, with REPLACE_CURRENT, unless a dialog is showing.
  void OnBackKey();
};
