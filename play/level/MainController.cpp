/*
 * Runs one level from loading to result. Start loads the level, places its scene objects, builds
 * one chain per path and scales the score bar; after that, callbacks from the chains, the shooter
 * and the dialogs drive everything. Cleared paths lead to a win, while balls in the hole lead
 * first to the continue offer and then to a loss. Both ends go through OnComplete, which ignores
 * calls while the status is Completed. Cannon requests are forwarded to the shooter, and most
 * events also go to the trace.
 */
#include "play/level/MainController.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <array>

#include "chain/GameState.h"
#include "chain/LevelLoader.h"
#include "chain/RainBomb.h"
#include "chain/Sphere.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/OkDialog.h"
#include "kit/outlets/CFirebase.h"
#include "kit/sound/Sound.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/LevelController.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/CompleteDialog.h"
#include "play/dialogs/GuideController.h"
#include "play/dialogs/LevelDialogs.h"
#include "play/hud/ScoreNumber.h"
#include "play/hud/UltiMate.h"
#include "play/items/HienTimerBall.h"
#include "play/level/LevelScenes.h"
#include "play/level/MonoUtils.h"
#include "shooter/BallShooter.h"

void MainController::Awake() {
  BaseController::Awake();
  instance = this;
  ChainOutlet::current = this;
  ShooterOutlet::current = this;
  LevelDialogsOutlet::current = this;
}

// Each outlet is cleared only while it still points here, so a newer controller that has
// registered in its own Awake keeps its place.
void MainController::OnDestroy() {
  if (ChainOutlet::current == this) ChainOutlet::current = nullptr;
  if (ShooterOutlet::current == this) ShooterOutlet::current = nullptr;
  if (LevelDialogsOutlet::current == this) LevelDialogsOutlet::current = nullptr;
}

void MainController::Start() {
  // A phone would dim and lock in the middle of a level otherwise; without a display this
  // does nothing.
  SDL_DisableScreenSaver();
  BaseController::Start();
  // A file takes precedence over the numbered level, but `level` keeps its own value and still
  // keys the items, the tip and the attempt count.
  LevelLoad load = levelFile ? LevelLoader::LoadFile(*levelFile) : LevelLoader::Load(levelsDir, level);
  if (!load) {
    RefuseLevel(load.error);
    return;
  }
  // The bosses and the other scene objects first: one that cannot be placed (a template the
  // scene lacks) refuses the level before any chain rolls.
  if (!load.attacks->sceneObjects.empty()) {
    const SceneObjectBuilder::Placed placed =
        SceneObjectBuilder::Place(GetScene(), load.attacks->sceneObjects, bossLooks, levelKinds);
    if (!placed.problem.empty()) {
      RefuseLevel(placed.problem);
      return;
    }
  }
  // The config is moved out of `load` here, so nothing below may read load.attacks. It stays
  // mutable just long enough for MonoUtils to dress it, then is shared as const through `attacks`.
  auto config = std::make_shared<Attacks>(std::move(*load.attacks));
  if (MonoUtils* mono = MonoUtils::instance.Get()) {
    mono->DressLevel(*config);
    mono->SetLevelItems(level);
  }
  attacks = config;
  numPaths = config->numPaths;

  SphereController::StartLevel(attacks);
  // A container supplied by the setup is used as it is; one is created only when there is none.
  if (!sphereControllersObject) sphereControllersObject = &GetScene().CreateObject("SphereControllers");
  for (int i = 0; i < numPaths; ++i) {
    SphereController& chain = sphereControllersObject->AddComponent<SphereController>();
    // The index ties the chain to its path and is what the trace reports as "path".
    chain.index = i;
    sphereControllers.emplace_back(&chain);
  }
  GameState::Init();
  GameState::pauseGame = false;
  if (CProgress* bar = progress.Get()) {
    // The bar's full length is the level's score value, so AddScore can hand it raw points without
    // converting them.
    bar->maxProgress = static_cast<float>(attacks->score);
    bar->SetTargets(attacks->targetsPercent);
  }
  engine::Timer::Schedule(*this, MUSIC_DELAY, [] { Music::Play(ChooseLevelMusic()); });
  if (GuideController* tips = GuideController::instance.Get()) tips->ShowForLevel(level, attacks.get());
  // Counted only once the level has really started: both refusals above return earlier and cost no
  // attempt.
  Nimbrel::Utils::IncreaseNumAttempts(level);
  CFirebase::LogEvent(level);
  Trace("level_start", {{"level", level}, {"name", attacks->name}, {"paths", numPaths}});
  if (attacks->timer.IsTimed()) StartTimer(attacks->timer);
}

// Stores the message first, because TellLoadFailure reads it from loadError. Listeners of
// onLoadFailed run before the dialog opens.
void MainController::RefuseLevel(const std::string& error) {
  // The level does not start: the scene stays without chains, and says why.
  loadError = error;
  spdlog::error("{}", loadError);
  Trace("level_error", {{"message", loadError}});
  onLoadFailed.Invoke(loadError);
  TellLoadFailure();
}

void MainController::TellLoadFailure() {
  DialogController* dialogs = DialogController::instance.Get();
  // Without a dialog controller or an Ok dialog, the failure is still reported by the log, the
  // trace and onLoadFailed.
  if (!dialogs || !dialogs->baseDialogs[static_cast<std::size_t>(DialogType::Ok)]) return;
  OkDialog* message = dialogs->ShowOkDialog(std::string(LOAD_FAILED_TITLE), loadError, nullptr,
                                            DialogShow::REPLACE_CURRENT);
  // However it goes (its button or the back key), the player is taken back to the map.
  if (message)
    message->onDialogClosed.Subscribe(*this, [](Dialog&) { LevelScenes::LoadScene(LevelScenes::MAP_SCENE, true); });
}

void MainController::StartTimer(const TimerConfig& timer) {
  AddLevelCountdown(GetScene(), timer.seconds, timer.winOnTimeout);
  // The countdown runs either way; pickups need both places to appear and a template to be made
  // from.
  if (timer.pickupPoints.empty() || !timePickup) return;
  auto& pickups = GetScene().CreateObject("TimePickups").AddComponent<HienTimerBall>();
  pickups.BallTime = timePickup;
  pickups.time = timer.pickupEvery;
  pickups.point = timer.pickupPoints;
}

Music::Type MainController::ChooseLevelMusic() {
  static constexpr std::array<Music::Type, 3> TRACKS{Music::Type::Main1, Music::Type::Main2, Music::Type::Main3};
  // This relies on Range leaving out its upper bound: with three tracks the index must stay within
  // 0 to 2.
  return TRACKS[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(TRACKS.size())))];
}

// Chains that no longer exist are skipped, so callers get no null pointers. A position in the
// result may therefore differ from the path number; use the chain's index for that.
std::vector<SphereController*> MainController::Chains() {
  std::vector<SphereController*> chains;
  for (const auto& chain : sphereControllers)
    if (chain) chains.push_back(chain.Get());
  return chains;
}

void MainController::OnCompletePath(int pathIndex) {
  ++numCompletePaths;
  Trace("path_cleared", {{"path", pathIndex}});
  if (numCompletePaths != numPaths) return;
  // Set before the wait below, so a fifth ball falling in during the bonus parade no longer opens
  // the continue offer.
  isWin = true;
  // The end-of-path bonus parade finishes first.
  const double wait = completeTime - engine::Time::time;
  // With completeTime 42.5 at time 40 the level ends 2.5 s later; a completeTime already past, or
  // still 0, ends it with no delay.
  engine::Timer::Schedule(*this, wait > 0 ? static_cast<float>(wait) : 0.0f, [this] { OnComplete("cleared"); });
}

// Keeps the latest time asked for, so a shorter parade on one path cannot cut off a longer one on
// another.
void MainController::SetCompleteTime(double time) { completeTime = std::max(completeTime, time); }

void MainController::IncreaseFallingHole(const Sphere& ball) {
  ++numBallFallHoles;
  const SphereController* chain = ball.controller.Get();
  // A ball whose chain is gone is traced with path -1.
  Trace("ball_in_hole",
        {{"path", chain ? chain->index : -1}, {"kind", KindName(ball.type)}, {"count", numBallFallHoles}});
  // The test is for exactly five, so the sixth and seventh balls do not open the offer again. The
  // loss is armed by overnomore only after the settle time.
  if (numBallFallHoles == CONTINUE_OFFER_BALLS && !isWin) {
    OnPreComplete();
    engine::Timer::Schedule(*this, OFFER_SETTLE_TIME, [] { overnomore = 1; });
  } else if (numBallFallHoles == LOSING_BALLS && overnomore == 1) {
    OnComplete("hole");
    isWin = false;
    // overnomore is static and outlives this controller, so it is cleared for the next level to
    // arm again.
    overnomore = 0;
  }
}

void MainController::OnPreComplete() {
  if (status == Status::Completed) return;
  status = Status::Playing;
  Trace("continue_offer", {{"count", numBallFallHoles}});
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->ShowDialog(DialogType::PromoteQuit, DialogShow::REPLACE_CURRENT);
  // Raised after the dialog is shown, so a listener can answer the offer through it.
  onContinueOffer.Invoke();
}

void MainController::OnComplete(const std::string& reason) {
  if (status == Status::Completed) return;
  // Set before anything else happens, so a call made back into here by a dialog or a listener
  // returns at once.
  status = Status::Completed;
  endReason = reason;
  const CProgress* bar = progress.Get();
  if (isWin) {
    numStars = bar ? bar->GetReachedTarget() : 0;
    LevelController::SetNumStar(level, numStars);
    // Only winning the newest level moves the unlock on: with level 7 unlocked, winning 7 unlocks
    // 8, while winning 3 again changes nothing.
    if (level == LevelController::GetUnlockLevel()) LevelController::SetUnlockLevel(level + 1);
  }
  // The result goes to disk now: a crash or a power cut while the result shows must not
  // take the stars and the unlocked level with it.
  CPlayerPrefs::Save();
  Sound::Play(isWin ? Sound::Others::Win : Sound::Others::Fail, 0.5f);
  if (!isWin && EnoughTimeToShowInterstitial()) ShowInterstitial();
  if (DialogController* dialogs = DialogController::instance.Get())
    if (auto* result = dynamic_cast<CompleteDialog*>(dialogs->GetDialog(DialogType::Complete))) {
      // The stars the bar reached, won or lost: a lost result speaks of how far it got.
      result->numStars = bar ? bar->GetReachedTarget() : numStars;
      result->score = bar ? static_cast<int>(bar->Current()) : score;
      result->isWin = isWin;
      dialogs->ShowDialog(result, DialogShow::REPLACE_CURRENT);
    }
  // A loss does not assign numStars, so the trace gives the stars awarded, while the dialog above
  // shows the target the bar reached.
  Trace("level_end", {{"won", isWin}, {"stars", numStars}, {"score", score}, {"reason", reason}});
  onLevelEnd.Invoke();
}

void MainController::OnWaveStart(int path, int wave, int balls) {
  Trace("wave_start", {{"path", path}, {"wave", wave}, {"balls", balls}});
}

void MainController::Trace(std::string_view event, const nlohmann::ordered_json& fields) {
  // Callers need no check of their own: without a trace the event is dropped.
  if (trace) trace->Write(event, fields);
}

// ---- shots and explosions ----

void MainController::SetUpShooter(const Attacks& level) {
  // This and the other calls passed on to the shooter do nothing in a scene without one.
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->SetUp(level);
}

void MainController::UpdateBalls() {
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->UpdateBalls();
}

void MainController::CreateThunder() {
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->CreateThunder();
}

void MainController::AddScore(int points) {
  // The total is kept here; the counter is given the increase and the bar the new total.
  score += points;
  if (ScoreNumber* counter = ScoreNumber::instance.Get()) counter->AddScore(points);
  if (CProgress* bar = progress.Get()) bar->SetCurrent(static_cast<float>(score));
}

// The reset must compare the old lastShootTime, so it comes before the new time is stored.
// GiveCompliment stamps lastSuccessShootTime and conut together: after a shot at 10 and an
// explosion at 10.4, 10 differs from 10.4 and the count returns to 0. It survives only when both
// carry the same time.
void MainController::OnCannonShoot(SphereKind kind, const glm::vec3& aimPoint) {
  // Explosions since the previous shot belong to it; this shot counts from zero.
  if (lastSuccessShootTime < lastShootTime || lastShootTime != conut) numContinuousExplode = 0;
  lastShootTime = engine::Time::time;
  Trace("shot", {{"kind", KindName(kind)}, {"x", aimPoint.x}, {"y", aimPoint.y}});
  // The first level's hand on the chain has been answered.
  GuideController* tips = GuideController::instance.Get();
  if (tips && tips->IsShowing(Guide::Type::TapToShoot)) tips->Done(Guide::Type::TapToShoot);
}

void MainController::OnCannonHit(std::string_view tag, float blockedSeconds) {
  Trace("cannon_hit", {{"tag", std::string(tag)}, {"seconds", blockedSeconds}});
}

void MainController::OnCannonTouched() {
  GuideController* tips = GuideController::instance.Get();
  if (tips && tips->IsShowing(Guide::Type::SwitchBalls)) tips->Done(Guide::Type::SwitchBalls);
}

void MainController::OnInsert(int path, int index, SphereKind kind) {
  Trace("insert", {{"path", path}, {"index", index}, {"kind", KindName(kind)}});
}

void MainController::OnExplode(int path, int size, int points) {
  Trace("explode", {{"path", path}, {"size", size}, {"points", points}});
  // Only matching groups charge the gauge: bonuses and special blasts come elsewhere.
  if (UltiMate* gauge = UltiMate::instance.Get()) gauge->AddExplosion(points);
}

void MainController::OnMerge(int path, bool reversing) { Trace("merge", {{"path", path}, {"reversing", reversing}}); }

// ---- what the level's dialogs and boosters ask ----

std::optional<SphereKind> MainController::CurrentBallKind() const {
  // Returns the kind by value, or nothing when there is no shooter or no loaded ball, so the
  // caller holds no pointer to the ball.
  const BallShooter* shooter = BallShooter::instance.Get();
  const Sphere* ball = shooter ? shooter->Current() : nullptr;
  return ball ? std::optional<SphereKind>(ball->type) : std::nullopt;
}

void MainController::CreateBomb() {
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->CreateBomb();
}

void MainController::CreateMultiColors() {
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->CreateMultiColors();
}

void MainController::CreateColor() {
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->CreateColor();
}

void MainController::CreateUltimate() {
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->CreateUltimate();
}

int MainController::NumDroppingBomb() const {
  return ChainTemplates::current ? ChainTemplates::current->numDroppingBomb : 0;
}

// The leading :: is needed, because inside this class the plain name RainBomb finds this method
// instead of the rain's own scope.
void MainController::RainBomb() {
  // On the same owner as the rain item, so both rains end with the scene.
  if (MonoUtils* mono = MonoUtils::instance.Get()) engine::StartRoutine(*mono, ::RainBomb::Rain());
}
