/*
 * Keeps one process-wide pointer to the receiver of play events.
 */
#include "kit/achievements/AchievementEvents.h"

namespace {

AchievementEvents*& Current() {
  static AchievementEvents* events = nullptr;
  return events;
}

}  // namespace

AchievementEvents::~AchievementEvents() {
  // Destroying an instance that has already been replaced must not uninstall its successor.
  if (Current() == this) {
    Current() = nullptr;
  }
}

void AchievementEvents::Install(AchievementEvents* events) { Current() = events; }

AchievementEvents* AchievementEvents::Installed() { return Current(); }
