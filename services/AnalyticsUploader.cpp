/*
 * Keeps events in a queue whose first sending_ entries are the batch in flight. They stay queued
 * until the send succeeds or is given up, so a retry needs no second copy.
 */
#include "services/AnalyticsUploader.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/net/HttpUrl.h"

AnalyticsUploader::AnalyticsUploader(const AnalyticsSettings& settings) : settings_(settings) {}

void AnalyticsUploader::Enqueue(nlohmann::json event) {
  // With maxQueued 3 and 2 events in flight, a queue of a, b, c, d loses c.
  queue_.push_back(std::move(event));
  // Keep the newest; never drop what is being sent.
  while (queue_.size() > settings_.maxQueued && queue_.size() > sending_) queue_.erase(queue_.begin() + sending_);
}

void AnalyticsUploader::Poll(double now) {
  client_.Poll();
  if (inFlight_) {
    if (!request_.IsDone()) return;
    inFlight_ = false;
    if (request_.Result().Ok()) {
      queue_.erase(queue_.begin(), queue_.begin() + sending_);
      attempts_ = 0;
    } else if (++attempts_ >= settings_.maxAttempts) {
      spdlog::warn("Analytics batch of {} events dropped after {} attempts: {}", sending_, attempts_,
                   request_.Result().message);
      queue_.erase(queue_.begin(), queue_.begin() + sending_);
      attempts_ = 0;
      ++droppedBatches_;
    } else {
      // With the defaults, failures 1 to 4 wait 2, 4, 8 and 16 seconds; the fifth drops the batch.
      nextAttempt_ = now + settings_.retrySeconds * std::pow(2.0, attempts_ - 1);
    }
    // Cleared only after the erasing above, which needs the count.
    sending_ = 0;
    request_ = {};
  }
  if (queue_.empty() || now < nextAttempt_) return;
  sending_ = std::min(queue_.size(), static_cast<std::size_t>(settings_.batchSize));
  nlohmann::json batch = nlohmann::json::array();
  for (std::size_t i = 0; i < sending_; ++i) batch.push_back(queue_[i]);
  request_ = client_.Post(settings_.uploadUrl, batch.dump(), "application/json");
  inFlight_ = true;
}
