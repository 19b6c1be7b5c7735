#pragma once
// Loads the game's scenes by index: 0 the home screen, 1 the level map, 2 the play scene.
// The whole run has one engine::Scene; loading scene i destroys every object that does
// not survive loads (Scene::DestroyAllButPersistent) and builds scene i from its builder.
//
// A load asked for during a frame happens in this component's LateUpdate, never inside
// the hook of the object that asked (it stays readable until the frame ends, as every
// destroyed object does); the latest request of a frame wins. The loader lives on the
// surviving object, so its LateUpdate comes before those of the scene's objects: a
// request made in a later LateUpdate waits for the next frame. The old scene's objects
// get no more hooks once the load has begun; the new ones wake at once and start on the
// next frame.
//
// After a load the surviving screen fader is told (so a screen left black by a fade
// comes back) and onSceneLoaded is raised with the index.
//
// It is also the game's DialogOutlet: the fader's loads come here, and the banner calls go
// to onShowBanner / onCloseBanner when the adverts have set them.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "kit/outlets/DialogOutlet.h"

class SceneLoader : public engine::Component, public DialogOutlet {
 public:
  using Builder = std::function<void(engine::Scene&)>;

  static constexpr int HOME_SCENE = 0;
  static constexpr int MAP_SCENE = 1;
  static constexpr int PLAY_SCENE = 2;
  static constexpr int SCENE_COUNT = 3;

  static inline engine::Ref<SceneLoader> instance;

  std::array<Builder, SCENE_COUNT> builders;
  std::function<void()> onShowBanner;
  std::function<void()> onCloseBanner;
  // Ends the application (the quit dialog's yes).
  std::function<void()> quit;
  engine::Event<int> onSceneLoaded;

  // Registers as instance and as the game's DialogOutlet.
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // Asks for scene `sceneIndex` at the end of this frame. False, with a message, for an
  // index without a builder.
  bool Load(int sceneIndex);
  // Loads at once. Only for callers outside the scene's frame (the game's start).
  bool LoadNow(int sceneIndex);
  // The scene loaded last; -1 before the first load.
  int CurrentScene() const { return current_; }
  bool HasPendingLoad() const { return pending_ >= 0; }
  // The quit callback, when there is one.
  void Quit();

  void ShowBannerAd() override;
  void CloseBannerAd() override;
  void LoadScene(int sceneIndex) override { Load(sceneIndex); }

 private:
  bool Known(int sceneIndex) const;
  void Build(int sceneIndex);

  int current_ = -1;
  int pending_ = -1;
};
