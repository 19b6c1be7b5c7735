/*
 * Turns one number, the front ball's distance along the path, into the places of a whole chain.
 * The constructor measures the path once into running lengths, which the lookups search. Each step
 * moves the front on, and Place then sets balls, shadows and pusher back from it at fixed spacing.
 * Balls belong in the chain before Start, which counts them to choose the first distance.
 */
#include "app/gallery/GalleryChain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"

namespace app {

GalleryChain::GalleryChain(std::vector<glm::vec2> path, float speed) : path_(std::move(path)), speed_(speed) {
  float length = 0;
  for (std::size_t i = 0; i < path_.size(); ++i) {
    if (i > 0) length += glm::length(path_[i] - path_[i - 1]);
    lengths_.push_back(length);
  }
  head_ = Length() * 0.45f;
}

void GalleryChain::AddBall(engine::GameObject& ball, engine::GameObject* shadow) { balls_.push_back({&ball, shadow}); }

// The first point lying beyond the distance ends the segment. With lengths 0, 1, 3, distance 1
// gives segment 1, and so does 3, where the search runs off the end and the clamp brings it back.
// Needs at least two points.
std::size_t GalleryChain::SegmentAt(float distance) const {
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  const std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
  return std::min(i, path_.size() - 1) - 1;
}

glm::vec2 GalleryChain::PointAt(float distance) const {
  if (path_.empty()) return {0, 0};
  if (path_.size() == 1) return path_[0];
  distance = std::clamp(distance, 0.0f, Length());
  const std::size_t i = SegmentAt(distance);
  const float span = lengths_[i + 1] - lengths_[i];
  // Two equal points in a row make a segment of no length, which must not be divided by.
  const float t = span > 0 ? (distance - lengths_[i]) / span : 0;
  return path_[i] + (path_[i + 1] - path_[i]) * t;
}

glm::vec2 GalleryChain::DirectionAt(float distance) const {
  if (path_.size() < 2) return {0, 1};
  const std::size_t i = SegmentAt(std::clamp(distance, 0.0f, Length()));
  const glm::vec2 d = path_[i + 1] - path_[i];
  const float len = glm::length(d);
  return len > 0 ? d / len : glm::vec2(0, 1);
}

void GalleryChain::Start() {
  // Start with the whole chain, pusher included, out on the path.
  head_ = std::min(Length(), std::max(head_, SPACING * static_cast<float>(balls_.size() + 1)));
  Place();
}

void GalleryChain::Update() {
  head_ += speed_ * engine::Time::deltaTime;
  const float chain = SPACING * static_cast<float>(balls_.size() + 1);
  // Starts again one chain length in, not at 0, so the tail is already out: with 9 balls the front
  // is at 5.2 and the pusher at 0.52.
  if (head_ > Length()) head_ = std::min(chain, Length());
  Place();
}

void GalleryChain::Place() {
  constexpr float DEGREES = 180 / std::numbers::pi_v<float>;
  for (std::size_t i = 0; i < balls_.size(); ++i) {
    const float at = head_ - SPACING * static_cast<float>(i);
    auto* ball = balls_[i].ball.Get();
    if (!ball) continue;
    // A negative distance has not entered the path yet; PointAt would clamp it and pile such balls
    // up at the entrance.
    ball->SetActive(at >= 0);
    if (auto* shadow = balls_[i].shadow.Get()) shadow->SetActive(at >= 0);
    if (at < 0) continue;
    const glm::vec2 p = PointAt(at);
    ball->SetPosition({p.x, p.y, ball->Position().z});
    // Rolling: a turn of the body for every circumference travelled.
    ball->SetRotationZ(-at / BALL_RADIUS * DEGREES);
    if (auto* shadow = balls_[i].shadow.Get()) shadow->SetPosition({p.x + 0.04f, p.y - 0.07f, shadow->Position().z});
  }
  if (auto* pusher = pusher_.Get()) {
    const float at = head_ - SPACING * static_cast<float>(balls_.size());
    pusher->SetActive(at >= 0);
    const glm::vec2 p = PointAt(at), d = DirectionAt(at);
    pusher->SetPosition({p.x, p.y, pusher->Position().z});
    // The quarter turn off makes a path heading straight up, at 90 degrees, leave the pusher
    // unrotated.
    pusher->SetRotationZ(std::atan2(d.y, d.x) * DEGREES - 90);
  }
}

}  // namespace app
