#pragma once
// One play of one level: loads the level named by the setup ("Level_N", or a file), adds
// one chain per path, resets the play state, counts balls that fall into the hole and
// ends the level once: won when every path is cleared, lost when the eighth ball falls in
// after the continue offer has been up for 2 s. A timed level also gets its countdown
// (and its time pickups): running out of time wins it or loses it, as the level says.
// The chains reach it through ChainOutlet, the shooter through ShooterOutlet.
//
// As a scene controller (BaseController, scene "Main") it counts the entry into the
// scene and saves the store on its first frame. The scene's own music is none: the level's
// track (Main1, Main2 or Main3, picked at random) starts a second after the level does,
// and until then the previous scene's music plays on.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bosses/SceneObjectBuilder.h"
#include "chain/Attacks.h"
#include "chain/ChainOutlet.h"
#include "chain/SphereController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "kit/scenes/BaseController.h"
#include "kit/sound/Music.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/hud/CProgress.h"
#include "play/items/ItemDrop.h"
#include "play/level/PlayTrace.h"
#include "shooter/ShooterOutlet.h"

class MainController : public BaseController,
                       public ChainOutlet,
                       public ShooterOutlet,
                       public LevelDialogsOutlet {
 public:
  enum class Status { Playing = 0, Completed = 1 };

  static constexpr int CONTINUE_OFFER_BALLS = 5;  // the fifth ball in the hole opens the offer
  static constexpr int LOSING_BALLS = 8;
  static constexpr float OFFER_SETTLE_TIME = 2;
  static constexpr float MUSIC_DELAY = 1;
  static constexpr const char* SCENE_NAME = "Main";
  static constexpr std::string_view LOAD_FAILED_TITLE = "Level not loaded";

  static inline engine::Ref<MainController> instance;
  // 1 once a continue offer has been up for 2 s; kept across levels.
  static inline int overnomore = 0;

  // What to play: level `level` from `levelsDir`, or the file `levelFile`.
  int level = 1;
  std::filesystem::path levelsDir = "assets/levels";
  std::optional<std::filesystem::path> levelFile;
  PlayTrace* trace = nullptr;
  // The score bar of the level's interface; the stars come from its targets.
  engine::Ref<CProgress> progress;
  // The time pickup a timed level's pickups are made from; none: a timed level has no
  // pickups.
  engine::Template timePickup;

  engine::Ref<engine::GameObject> sphereControllersObject;
  std::vector<engine::Ref<SphereController>> sphereControllers;
  int numPaths = 0;
  bool isWin = false;
  double lastShootTime = -1;
  double lastSuccessShootTime = -2;
  double conut = 0;
  Status status = Status::Playing;
  std::shared_ptr<const Attacks> attacks;
  int numCompletePaths = 0;
  int numBallFallHoles = 0;
  int numContinuousExplode = 0;
  ItemDrop itemDrop;  // the drop counters (numItems, lastItemTime)
  int numStars = 0;
  double completeTime = 0;
  // The level's score so far, as the score counter shows it: every score goes through
  // AddScore.
  int score = 0;
  // Why the level ended ("cleared", "hole", ...), once it has.
  std::string endReason;
  // Set when the level could not be loaded: the scene then stays without chains and, where
  // the scene can show a message (the window), tells the player why and goes back to the
  // map when it is dismissed.
  std::string loadError;
  // How the level's bosses and their bars are drawn; the defaults draw none (headless play).
  SceneObjectBuilder::Looks bossLooks;
  // Builds the scene objects the level makes itself (the ruby box, time pickups); none
  // refuses a level that places one.
  SceneObjectBuilder::BuildLevelKind levelKinds;

  // The level ended (once), or failed to load.
  engine::Event<> onLevelEnd;
  // The continue offer opened (the fifth ball in the hole), with its dialog. A headless
  // run with no player answers it by giving up through the dialog.
  engine::Event<> onContinueOffer;
  engine::Event<const std::string&> onLoadFailed;

  MainController() {
    sceneName = SCENE_NAME;
    music = Music::Type::None;
  }

  void Awake() override;
  // Level start: keep the screen awake, load, make the chains, set the score bar, reset
  // the play state, the level's music a second later, its tip, one more attempt, and on a
  // timed level the countdown and the time pickups.
  void Start() override;
  void OnDestroy() override;

  // The continue offer: opens its dialog.
  void OnPreComplete();
  // Ends the level once; later calls do nothing. A win stores its stars and the unlocked
  // level, and the store is saved there and then, won or lost.
  void OnComplete(const std::string& reason = "other");

  // ChainOutlet and LevelDialogsOutlet.
  void OnCompletePath(int pathIndex) override;
  void SetCompleteTime(double time) override;
  void IncreaseFallingHole(const Sphere& ball) override;
  // The bonus flight (MainControllerCombo.cpp): a "+N" at `position`, and N added to the
  // score when the flight reaches the counter.
  void GiveCompliment(const glm::vec3& position, int bonusScore) override;
  // The combo step of one explosion: praise, sound, bonus and the extras.
  void GiveCompliment(const std::vector<Sphere*>& explodedBalls) override;
  // Where the praise item of random place (rx, ry) lands: pushed 2 units off the cannon's
  // lines when within 1 unit of them.
  glm::vec3 PraisePlace(float rx, float ry) const;
  void OnWaveStart(int path, int wave, int balls) override;
  void ResumePlaying() override { status = Status::Playing; }
  std::vector<SphereController*> Chains() override;
  engine::Owner LevelOwner() override { return engine::Owner(*this); }
  void SetUpShooter(const Attacks& level) override;
  void UpdateBalls() override;
  void CreateThunder() override;
  void AddScore(int points) override;
  void OnInsert(int path, int index, SphereKind kind) override;
  void OnExplode(int path, int size, int points) override;
  void OnMerge(int path, bool reversing) override;
  // Items (MainControllerItems.cpp): the drop rule after an explosion, a shot spent on an
  // item, and what the special shots took off the board.
  void SpawnRandomItem(const std::vector<Sphere*>& explodedBalls) override;
  void OnShotHitsItem(engine::GameObject& item, Sphere& shot) override;
  void OnSpecial(int path, SphereKind kind, int removed) override;
  // A time pickup: the countdown gains the seconds, and a "+N" shows where it was taken.
  void AddCountdownTime(int seconds, const glm::vec3& position) override;

  // ShooterOutlet. A shot restarts the combo count and answers the first level's hand on
  // the chain.
  bool IsPlaying() const override { return status == Status::Playing; }
  void OnCannonShoot(SphereKind kind, const glm::vec3& aimPoint) override;
  // A swap at the cannon takes the swap tip down when it is up.
  void OnCannonTouched() override;
  // A projectile that blocks the cannon goes into the trace (cannon_hit).
  void OnCannonHit(std::string_view tag, float blockedSeconds) override;

  // The level's track: Main1, Main2 or Main3, each as likely, from the game's random source.
  static Music::Type ChooseLevelMusic();

  // LevelDialogsOutlet.
  bool IsLevelCompleted() const override { return status == Status::Completed; }
  bool IsLevelWon() const override { return isWin; }
  void EndLevel(std::string_view reason) override { OnComplete(std::string(reason)); }
  void BackwardAds() override { SphereController::BackwardAds(); }
  std::optional<SphereKind> CurrentBallKind() const override;
  void CreateBomb() override;
  void CreateMultiColors() override;
  void CreateColor() override;
  void CreateUltimate() override;
  int NumDroppingBomb() const override;
  void RainBomb() override;
  void Backward() override { SphereController::Backward(); }
  void Trace(std::string_view event, const nlohmann::ordered_json& fields) override;

 private:
  void PlacePraiseItem();
  // The message that the level could not start, with the reason.
  // Ends the start of a level that cannot be played: logs, traces and shows `error`.
  void RefuseLevel(const std::string& error);
  void TellLoadFailure();
  // The countdown of a timed level and, when it lists places, its time pickups.
  void StartTimer(const TimerConfig& timer);
};
