// The match check after a ball joins a chain: the group of equal balls around it, its
// explosion and score, the thaw and reveal of its neighbours, the check of the chain's
// multi-colour balls, and the pusher clean-up once a wave is cleared.
#include <algorithm>

#include "chain/ChainOutlet.h"
#include "chain/EffectFollower.h"
#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

bool Joins(const Sphere& a, const Sphere& b, SphereKind kind) {
  return a.type == kind || (a.willExplode && b.willExplode);
}

void Append(std::vector<Sphere*>& to, const std::vector<Sphere*>& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

// ---- groups ----

std::vector<Sphere*> Sphere::GetTheSames() {
  if (type == Type::Ghost) return {};
  // The group grows from this ball both ways. (Walking back from the group's front instead
  // would lose the balls behind a bomb's marks when a ball of this kind sits ahead of them.)
  std::vector<Sphere*> group;
  Sphere* s = this;
  while (Sphere* l = s->Leader()) {
    if (!Joins(*l, *s, type)) break;
    group.push_back(l);
    s = l;
  }
  std::reverse(group.begin(), group.end());
  group.push_back(this);
  s = this;
  while (Sphere* f = s->Follower()) {
    if (!Joins(*f, *s, type)) break;
    group.push_back(f);
    s = f;
  }
  return group;
}

std::optional<std::vector<Sphere*>> Sphere::GetTheSamesOfMultiColor() {
  Sphere* leader = NewLeader();
  Sphere* follower = NewFollower();
  std::vector<std::vector<Sphere*>> candidates;
  if (leader && follower) {
    std::vector<Sphere*> c0 = leader->GetTheSames();
    c0.push_back(this);
    Append(c0, follower->GetTheSames());
    candidates.push_back(std::move(c0));
  } else if (follower) {
    std::vector<Sphere*> c1{this};
    Append(c1, follower->GetTheSames());
    candidates.push_back(std::move(c1));
    if (Sphere* further = follower->NewFollower()) candidates.push_back({this, follower, further});
  } else if (leader) {
    std::vector<Sphere*> c3 = leader->GetTheSames();
    c3.push_back(this);
    candidates.push_back(std::move(c3));
    if (Sphere* further = leader->NewLeader()) candidates.push_back({this, leader, further});
  }
  if (candidates.empty()) return std::nullopt;
  // The largest; on equal sizes the earlier candidate.
  std::size_t best = 0;
  for (std::size_t i = 1; i < candidates.size(); ++i)
    if (candidates[i].size() > candidates[best].size()) best = i;
  return candidates[best];
}

std::vector<Sphere*> Sphere::GetAroundSpheres(int radius) {
  std::vector<Sphere*> around;
  Sphere* s = this;
  for (int k = 0; k < radius; ++k) {
    s = s->Leader();
    if (!s || s->type == Type::Stone) break;
    around.push_back(s);
  }
  around.push_back(this);
  s = this;
  for (int k = 0; k < radius; ++k) {
    s = s->Follower();
    if (!s || s->type == Type::Stone || s->type == Type::Pusher) break;
    around.push_back(s);
  }
  return around;
}

// ---- ice ----

void Sphere::BreakIce() {
  if (iceLayer <= 0) return;
  if (iceLayer == 1) --a;
  --iceLayer;
  engine::Scene& scene = GetScene();
  if (iceLayer > 0) {
    ShowIceLayers();
  } else if (engine::GameObject* cover = iceCover.Get()) {
    scene.Destroy(*cover);
    iceCover.Reset();
  }
  const ChainTemplates* templates = ChainTemplates::current;
  if (!templates || iceLayer >= static_cast<int>(templates->breakIceFx.size())) return;
  const engine::Template& fx = templates->breakIceFx[static_cast<std::size_t>(iceLayer)];
  if (!fx) return;
  engine::GameObject& shards = scene.Instantiate(fx, Location(), glm::quat(1, 0, 0, 0), &Object(), "BreakIce");
  shards.SetLocalPosition({0, 0, -0.3f});
  scene.Destroy(shards, 1);
}

void SphereController::BreakIceSphere(Sphere* sphere) {
  if (sphere && sphere->iceLayer != 0) sphere->BreakIce();
}

void SphereController::RevealHiddenSphere(Sphere* sphere) {
  if (!sphere || sphere->type != Type::Hidden) return;
  sphere->type = sphere->hiddenType;
  ChainTemplates* templates = ChainTemplates::current;
  if (!templates) return;
  templates->ShowColour(*sphere, ColourOf(sphere->type));
  if (!templates->hiddenExplosion) return;
  engine::GameObject& fx = GetScene().Instantiate(templates->hiddenExplosion, sphere->Location() - glm::vec3(0, 0, 1),
                                                  glm::quat(1, 0, 0, 0), nullptr, "HiddenExplosion");
  fx.AddComponent<EffectFollower>(sphere->Object(), glm::vec3(0, 0, -1));
}

// ---- the match check ----

void SphereController::OnListSpheresChanged(Sphere& sphere, int minForExploding) {
  // A multi-colour ball at the front of a run waits for its run to meet the run ahead.
  if (sphere.type == Type::MultiColor && sphere.IsHeader()) {
    const Sphere* ahead = sphere.GetNext();
    if (ahead && ahead->type != Type::Pusher) {
      ArrangeSpheres(false);
      return;
    }
  }
  std::optional<std::vector<Sphere*>> group;
  if (sphere.type == Type::MultiColor)
    group = sphere.GetTheSamesOfMultiColor();
  else
    group = sphere.GetTheSames();

  bool isExploding = false;
  if (group && !group->empty() && static_cast<int>(group->size()) >= minForExploding &&
      group->front()->type != Type::Hidden && group->front()->type != Type::Stone) {
    ExplodeGroup(*group);
    isExploding = true;
  } else if (sphere.type != Type::MultiColor) {
    CheckMultiColors();
  }
  CleanUpPushers();
  ArrangeSpheres(isExploding);
}

void SphereController::ExplodeGroup(const std::vector<Sphere*>& group) {
  Sphere* first = group.front();
  Sphere* last = group.back();
  if (first->iceLayer == 0) {
    RevealHiddenSphere(first->Leader());
    BreakIceSphere(first->Leader());
  }
  if (last->iceLayer == 0) {
    RevealHiddenSphere(last->Follower());
    BreakIceSphere(last->Follower());
    if (last->type == Type::Black) --a;
  }
  // Balls left behind the group go on without the catch-up speed of a pusher hand-over.
  const Sphere* head = Sphere::GetHead(first);
  const bool replacing = head->replacingPusher, pendingReplacing = head->pendingReplacingPusher;
  for (Sphere* s : group) {
    if (s->iceLayer != 0) continue;
    s->status = Sphere::Status::Exploding;
    s->replacingPusher = replacing;
    s->pendingReplacingPusher = pendingReplacing;
  }
  for (Sphere* s : group) {
    if (s->iceLayer != 0) {
      s->BreakIce();
      s->willExplode = false;
    } else {
      s->Explode();
    }
  }
  const int n = static_cast<int>(group.size());
  const int points = n * (n + 1) * EXPLOSION_POINTS;
  ChainOutlet* outlet = ChainOutlet::current;
  if (!outlet) return;
  outlet->UpdateBalls();
  outlet->AddScore(points);
  outlet->OnExplode(index, n, points);
  outlet->GiveCompliment(group);
  outlet->SpawnRandomItem(group);
}

void SphereController::CheckMultiColors() {
  // An explosion during one visit can shorten the list, and a listed ball can have
  // changed its kind since it was listed: visit only what is still inside the list and
  // still a multi-colour ball of this chain.
  for (int i = static_cast<int>(listMultiColors.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(listMultiColors.size())) continue;
    Sphere* multi = listMultiColors[static_cast<std::size_t>(i)].Get();
    if (!multi || multi->type != Type::MultiColor || multi->status != Sphere::Status::Moving ||
        multi->controller.Get() != this)
      continue;
    OnListSpheresChanged(*multi, 3);
  }
}

void SphereController::CleanUpPushers() {
  for (int i = static_cast<int>(listPushers.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(listPushers.size())) continue;
    Sphere* pusher = listPushers[static_cast<std::size_t>(i)].Get();
    if (!pusher || pusher->status != Sphere::Status::Moving || !pusher->IsHeader()) continue;
    const int at = pusher->ListIndex();
    const Sphere* ahead = pusher->GetNext(at);
    if (at != 0 && !(ahead && ahead->type == Type::Pusher)) continue;
    pusher->Explode();
    if (ChainOutlet* outlet = ChainOutlet::current) outlet->AddScore(CLEARED_WAVE_POINTS);
  }
}
