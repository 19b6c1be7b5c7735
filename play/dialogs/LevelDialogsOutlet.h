#pragma once
// What the level's dialogs, booster bar, ultimate gauge and countdown ask of
// the level controller and of the shooter and chains it runs, in one place. The level
// controller implements it and registers itself as `current`; with none registered the
// pieces act on nothing: boosters and the gauge are not used up, a continue is not sold,
// the countdown and the give-up button end nothing.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "chain/SphereKinds.h"
#include "kit/outlets/AdvertOutlet.h"
#include "kit/scenes/CUtils.h"

class LevelDialogsOutlet {
 public:
  static inline LevelDialogsOutlet* current = nullptr;

  virtual ~LevelDialogsOutlet() = default;

  // The level has ended (won or lost): boosters do nothing, the back key opens nothing.
  virtual bool IsLevelCompleted() const = 0;
  // Every path has been cleared: the level is won and waits for its bonus parade.
  virtual bool IsLevelWon() const = 0;
  // Ends the level as it stands now (the level controller's OnComplete): lost unless it
  // was already won; once per level. `reason` names the cause for the trace: "gave_up"
  // (the continue offer), "time" (the countdown of a level lost by the clock).
  virtual void EndLevel(std::string_view reason) = 0;
  // Counts one more cleared path; the countdown of a level won by the clock sends 100.
  virtual void OnCompletePath(int pathIndex) = 0;
  // A paid continue: the chains run backward for 5 s and the level is played on.
  virtual void BackwardAds() = 0;

  // The kind of the ball in the shooter's current place; none while it is empty.
  virtual std::optional<SphereKind> CurrentBallKind() const = 0;
  // The shooter's loading operations the boosters and the gauge use.
  virtual void CreateBomb() = 0;
  virtual void CreateMultiColors() = 0;
  virtual void CreateColor() = 0;
  virtual void CreateUltimate() = 0;
  // Rain bombs still falling.
  virtual int NumDroppingBomb() const = 0;
  // Starts the rain of bombs onto the chains.
  virtual void RainBomb() = 0;
  // The booster's short backward run of every chain.
  virtual void Backward() = 0;

  // The interstitial advert's pacing gate, and showing one, through the advert service
  // (with none the gate stays closed).
  virtual bool EnoughTimeToShowInterstitial() const { return CUtils::enoughTimeToShowInisitialsAds(); }
  virtual void ShowInterstitial() {
    if (AdvertOutlet::current) AdvertOutlet::current->ShowInterstitial();
  }

  // One event of the play's trace (dialog_open, dialog_close, booster, continue).
  virtual void Trace(std::string_view /*event*/, const nlohmann::ordered_json& /*fields*/) {}
};
