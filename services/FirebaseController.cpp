/*
 * Receives the game's events through the installed sink and sends each one two ways: as a line to
 * the local file and, if there is an uploader, into its queue. The uploader exists only when the
 * upload is on and has an address, so the other methods test the pointer instead of the settings.
 */
#include "services/FirebaseController.h"

#include <random>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/WallClock.h"
#include "kit/outlets/AnalyticsOutlet.h"

namespace {

// Not from the game's random numbers, which a replay must find untouched.
std::string NewSessionId() {
  std::random_device device;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::string id;
  // Sixteen hex digits give 64 random bits.
  for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[digit(device)];
  return id;
}

}  // namespace

FirebaseController::FirebaseController(const AnalyticsSettings& settings, const std::filesystem::path& dataFolder)
    : sessionId_(NewSessionId()), file_(dataFolder / settings.fileName, settings.maxFileBytes, settings.keptFiles) {
  if (settings.upload && !settings.uploadUrl.empty()) uploader_ = std::make_unique<AnalyticsUploader>(settings);
  else if (settings.upload) spdlog::warn("Analytics upload is on but no uploadUrl is set; events stay local");
  instance = this;
  // The sink captures this, so the destructor has to take it out.
  AnalyticsOutlet::Install([this](std::string_view name, std::string_view parameter, std::string_view value) {
    LogEvent(name, parameter, value);
  });
}

FirebaseController::~FirebaseController() {
  AnalyticsOutlet::Install(nullptr);
  // Another controller may have become the instance since; its pointer is left alone.
  if (instance == this) instance = nullptr;
}

void FirebaseController::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  nlohmann::json event = {{"time", engine::WallClock::Now()},
                          {"event", std::string(name)},
                          {"parameter", std::string(parameter)},
                          {"value", std::string(value)},
                          {"session", sessionId_}};
  // Indent -1 keeps the event on one line, as a reader that splits at newlines needs. Bytes that
  // are not valid UTF-8 are replaced; by default dump would throw on them.
  file_.Append(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  // The event is moved away here, so it must already be written.
  if (uploader_) uploader_->Enqueue(std::move(event));
}

void FirebaseController::Poll(double now) {
  if (uploader_) uploader_->Poll(now);
}
