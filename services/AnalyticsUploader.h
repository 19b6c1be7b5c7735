#pragma once
// Sends events in batches (a JSON array of event objects, POSTed to one address) from the
// frame loop: at most one request in flight, a failed batch retried after a delay that
// doubles at every failure, and dropped after the last attempt. Poll() never blocks.
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "services/AnalyticsSettings.h"

class AnalyticsUploader {
 public:
  explicit AnalyticsUploader(const AnalyticsSettings& settings);

  void Enqueue(nlohmann::json event);
  // Starts or finishes a send; `now` is in seconds of any steady clock.
  void Poll(double now);

  std::size_t Queued() const { return queue_.size(); }
  bool InFlight() const { return inFlight_; }
  int DroppedBatches() const { return droppedBatches_; }

 private:
  AnalyticsSettings settings_;
  engine::HttpClient client_;
  engine::HttpRequest request_;
  std::deque<nlohmann::json> queue_;
  bool inFlight_ = false;
  std::size_t sending_ = 0;  // events of the batch in flight, at the front of the queue
  int attempts_ = 0;
  double nextAttempt_ = 0;
  int droppedBatches_ = 0;
};
