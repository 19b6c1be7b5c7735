/*
 * Hands out the installed clock or, without one, a system clock built on first use, and computes
 * local time from UTC.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
const WallClock* installed = nullptr;
}

const WallClock& WallClock::Current() {
  static SystemWallClock system;
  return installed ? *installed : system;
}

void WallClock::Install(const WallClock* clock) { installed = clock; }

double SystemWallClock::LocalSecondsSince1970() const {
  using namespace std::chrono;
  const double utc = duration<double>(system_clock::now().time_since_epoch()).count();
  std::time_t t = static_cast<std::time_t>(utc);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is in seconds east of UTC: at UTC+2 this adds 7200.
  return utc + static_cast<double>(local.tm_gmtoff);
}

}  // namespace engine
