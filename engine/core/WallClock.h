#pragma once
// The device's local wall clock, as seconds since 1970-01-01 00:00 of local time.
// Times that must survive restarts (advert pacing, rate prompts) are read from here;
// tests install a clock they can set.

namespace engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double LocalSecondsSince1970() const = 0;

  static const WallClock& Current();
  // Installs a clock (tests); nullptr restores the system clock. Not owned.
  static void Install(const WallClock* clock);
  static double Now() { return Current().LocalSecondsSince1970(); }
};

class SystemWallClock : public WallClock {
 public:
  double LocalSecondsSince1970() const override;
};

// A clock that stands still until it is set or advanced.
class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(double seconds = 0) : seconds_(seconds) {}
  double LocalSecondsSince1970() const override { return seconds_; }
  void Set(double seconds) { seconds_ = seconds; }
  void Advance(double seconds) { seconds_ += seconds; }

 private:
  double seconds_;
};

}  // namespace engine
