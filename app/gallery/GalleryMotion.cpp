/*
 * Small timed movers driven by game time. Those with a period subtract it when it has passed
 * instead of zeroing the clock, so the remainder carries over and the rhythm does not drift.
 */
#include "app/gallery/GalleryMotion.h"

#include "app/gallery/GalleryLabel.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SequenceSprite.h"

namespace app {

void GallerySpinner::Update() {
  engine::GameObject& object = Object();
  object.SetRotationZ(object.RotationZ() + speed_ * engine::Time::deltaTime);
}

void GalleryRepeater::Update() {
  elapsed_ += engine::Time::deltaTime;
  if (elapsed_ < period_) return;
  // The clock starts at period minus delay: period 2 and delay 0.5 start it at 1.5, so the first
  // restart comes after 0.5 s.
  elapsed_ -= period_;
  if (auto* effect = effect_.Get()) effect->Restart();
}

GalleryRigCycler::GalleryRigCycler(engine::Skeleton& skeleton, std::vector<std::string> animations, float period,
                                   GalleryLabel* label)
    : skeleton_(&skeleton), animations_(std::move(animations)), period_(period), label_(label),
      labelPrefix_(label ? label->text : "") {}

void GalleryRigCycler::Start() { Play(0); }

void GalleryRigCycler::Update() {
  elapsed_ += engine::Time::deltaTime;
  if (elapsed_ < period_ || animations_.empty()) return;
  elapsed_ -= period_;
  Play((index_ + 1) % animations_.size());
}

void GalleryRigCycler::Play(std::size_t index) {
  index_ = index;
  auto* skeleton = skeleton_.Get();
  if (!skeleton || animations_.empty()) return;
  skeleton->SetAnimation(1, animations_[index], true);
  if (auto* label = label_.Get()) label->text = labelPrefix_ + animations_[index];
}

void GalleryTicker::Update() {
  elapsed_ += engine::Time::deltaTime;
  // A long step catches up on each tick it covers, in order, so the interval must be above zero
  // for the loop to end.
  while (elapsed_ >= interval_) {
    elapsed_ -= interval_;
    tick_(++count_);
  }
}

}  // namespace app
