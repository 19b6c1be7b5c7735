#pragma once
// The analytics service. When created it installs the events sink (AnalyticsOutlet): every
// event becomes a line of the events file in the data folder, with the time (local seconds
// since 1970), the event, its parameter and value and the run's session id; with the upload
// on, the same goes to the upload address in batches. Poll() moves the upload on, once a
// frame. Destroying it takes the sink out again.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "services/AnalyticsFile.h"
#include "services/AnalyticsSettings.h"
#include "services/AnalyticsUploader.h"

class FirebaseController {
 public:
  static inline FirebaseController* instance = nullptr;

  FirebaseController(const AnalyticsSettings& settings, const std::filesystem::path& dataFolder);
  ~FirebaseController();
  FirebaseController(const FirebaseController&) = delete;
  FirebaseController& operator=(const FirebaseController&) = delete;

  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
  // `now` in seconds of a steady clock.
  void Poll(double now);

  const std::string& SessionId() const { return sessionId_; }
  const AnalyticsFile& File() const { return file_; }
  // Null while the upload is off.
  const AnalyticsUploader* Uploader() const { return uploader_.get(); }

 private:
  std::string sessionId_;
  AnalyticsFile file_;
  std::unique_ptr<AnalyticsUploader> uploader_;
};
