/*
 * Turns a checked list of scene entries into game objects, working in passes. Place tests the
 * whole list before it creates anything, then makes one object per entry, and only afterwards
 * attaches what refers to other entries: shooters, obstacles and level kinds, moving bosses, and
 * finally appearance delays. Those passes share byId, which resolves the names in an entry, and
 * placed.objects, whose index i belongs to entry i. Bosses must come before shooters and moving
 * bosses, which borrow the skeleton stored in the boss's manager. The helpers pick a component by
 * comparing the kind string and copy the entry's named fields into it.
 */
#include "bosses/SceneObjectBuilder.h"

#include <cmath>
#include <map>
#include <type_traits>

#include <glm/trigonometric.hpp>

#include <fmt/format.h>

#include "bosses/Ban.h"
#include "bosses/Ban1.h"
#include "bosses/BanOGIua.h"
#include "bosses/BanOGIua1.h"
#include "bosses/BanOTren2.h"
#include "bosses/BanOTren3.h"
#include "bosses/BanSkull.h"
#include "bosses/BossAppearance.h"
#include "bosses/ConBossBanOGiua.h"
#include "bosses/SpriteBan.h"
#include "bosses/GlidingShooter.h"
#include "bosses/PatrollingBoss.h"
#include "bosses/TransformingBoss.h"
#include "bosses/BossManagers.h"
#include "bosses/HealthBars.h"
#include "bosses/ObstacleBuilder.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/FilledBar.h"
#include "shooter/MoveCannonButtons.h"
#include "shooter/PointerRegion.h"
#include "shooter/QuaySung.h"

namespace {

constexpr const char* LAUNCHER_CLIP = "charge";

// Works for each manager type that has lives and explosion, so the five boss kinds share one way
// of reading an entry.
template <class Manager>
void AddManager(engine::GameObject& boss, const SceneObject& o) {
  auto& manager = boss.AddComponent<Manager>();
  // The cast drops any fraction, so 3.9 in the entry gives 3 lives.
  manager.lives = static_cast<int>(o.Number("lives"));
  manager.explosion = o.Name("explosion");
  // The presence of the key decides, not its value: an entry without a radius gets no collider
  // here.
  if (o.numbers.count("radius")) boss.AddComponent<engine::CircleCollider>(o.Number("radius"));
}

// Compares the kind with one name after another, so at most one manager is added. A new boss kind
// needs its own line here, because the last statement uses the manager without a null test.
void BuildBoss(engine::GameObject& boss, const SceneObject& o, const SceneObjectBuilder::RigFor& rigFor) {
  const std::string_view kind = o.kind;
  if (kind == "BossManager") AddManager<BossManager>(boss, o);
  if (kind == "BossManagerDacBiet") AddManager<BossManagerDacBiet>(boss, o);
  if (kind == "BossManager2") AddManager<BossManager2>(boss, o);
  if (kind == "BossManager3") AddManager<BossManager3>(boss, o);
  if (kind == "BossManager4") AddManager<BossManager4>(boss, o);
  engine::GameObject& picture = boss.GetScene().CreateObject(SceneObjectBuilder::PICTURE, &boss);
  picture.SetLocalPosition(glm::vec3(0));
  // Calling an empty std::function throws, so without a rigFor the skeleton is made with a null
  // rig and the rest of the setup stays the same.
  auto& skeleton = picture.AddComponent<engine::Skeleton>(rigFor ? rigFor(kind) : nullptr);
  // Shooters and moving bosses that ride on this boss later fetch the skeleton from here instead
  // of making their own.
  boss.GetComponent<BossManagerBase>()->skeletonAnimation = &skeleton;
}

void BuildBar(engine::GameObject& bar, std::string_view kind, const SceneObjectBuilder::Looks& looks) {
  // AddComponent returns the new bar, so its sorting order can be set in the same statement.
  bar.AddComponent<engine::FilledBar>(looks.barFrame, looks.barFill, 1.0f, SceneObjectBuilder::BAR_SCALE).sortingOrder =
      SceneObjectBuilder::BAR_SORTING_ORDER;
  if (kind == "HealthBoss") bar.AddComponent<HealthBoss>();
  if (kind == "HealthBoss2") bar.AddComponent<HealthBoss2>();
  if (kind == "HearthBoss3") bar.AddComponent<HearthBoss3>();
  if (kind == "HearthBoss4") bar.AddComponent<HearthBoss4>();
  if (kind == "HearthBossDacBiet") bar.AddComponent<HearthBossDacBiet>();
}

// Fills the fields that the volley shooters have in common. S needs no common base for them, only
// members of these names, which the compiler checks for each type.
template <class S>
S& Volley(engine::GameObject& o, const SceneObject& s) {
  auto& c = o.AddComponent<S>();
  c.ballBossTrai = s.Name("ballBossTrai");
  c.ballBossPhai = s.Name("ballBossPhai");
  c.ballLaser = s.Name("ballLaser");
  c.BanBallLaser = s.Name("BanBallLaser");
  c.distance = s.Number("distance");
  // The count is cut to a whole number, so 2.7 becomes 2.
  c.maxcount = static_cast<int>(s.Number("maxcount"));
  return c;
}

template <class S>
S& Single(engine::GameObject& o, const SceneObject& s) {
  auto& c = o.AddComponent<S>();
  c.ballBoss = s.Name("ballBoss");
  // SpriteBan declares no distance, its timing being fixed by FIRST and PAUSE. The test has to be
  // if constexpr, since an ordinary if would still compile the assignment for SpriteBan.
  if constexpr (!std::is_same_v<S, SpriteBan>) c.distance = s.Number("distance");
  return c;
}

// The shooters; `display` is the bar a Ban shows.
BossShooter& BuildShooter(engine::GameObject& o, const SceneObject& s, engine::GameObject* display) {
  // The first matching kind returns. A kind with no line of its own ends up as a SpriteBan, so a
  // new shooter must be added above that last return.
  const std::string_view kind = s.kind;
  if (kind == "BanOTren2") return Volley<BanOTren2>(o, s);
  if (kind == "BanOTren3") return Volley<BanOTren3>(o, s);
  if (kind == "Ban") {
    Ban& ban = Single<Ban>(o, s);
    // Of the shooters only Ban takes the bar; it may be null when the entry names none that
    // exists.
    ban.display = display;
    return ban;
  }
  if (kind == "Ban1") return Single<Ban1>(o, s);
  // Filled by hand because it has a projectile for each side but no laser, so neither Volley nor
  // Single fits.
  if (kind == "BanSkull") {
    auto& c = o.AddComponent<BanSkull>();
    c.ballBossTrai = s.Name("ballBossTrai");
    c.ballBossPhai = s.Name("ballBossPhai");
    c.distance = s.Number("distance");
    return c;
  }
  if (kind == "BanOGIua") return Single<BanOGIua>(o, s);
  if (kind == "BanOGIua1") return Single<BanOGIua1>(o, s);
  if (kind == "ConBossBanOGiua") return Single<ConBossBanOGiua>(o, s);
  return Single<SpriteBan>(o, s);
}

// The appearance delays; `shown` is the object its `boss` names.
void BuildAppearance(engine::GameObject& holder, const SceneObject& o, engine::GameObject* shown) {
  // A null shown is stored as it is, and a kind outside these three leaves the holder without a
  // component.
  const std::string_view kind = o.kind;
  if (kind == "HienBoss") {
    auto& c = holder.AddComponent<HienBoss>();
    c.boss = shown;
    c.timeL = o.Number("timeL");
  } else if (kind == "HienBoss2") {
    auto& c = holder.AddComponent<HienBoss2>();
    c.boss = shown;
    c.timeL = o.Number("timeL");
    c.timeHide = o.Number("timeHide");
  } else if (kind == "HienBoss2Tay") {
    auto& c = holder.AddComponent<HienBoss2Tay>();
    c.boss = shown;
    c.timeL = o.Number("timeL");
    c.speed = o.Number("speed");
  }
}

void BuildTurret(engine::GameObject& turret, const SceneObject& o, const SceneObjectBuilder::RigFor& rigFor) {
  auto& gun = turret.AddComponent<QuaySung>();
  gun.bullet = o.Name("bullet");
  // The touch point comes as two separate numbers and lies at depth 0.
  gun.touchPoint = {o.Number("touchX"), o.Number("touchY"), 0};
  gun.speed = o.Number("speed");
  engine::GameObject& picture = turret.GetScene().CreateObject(SceneObjectBuilder::PICTURE, &turret);
  gun.skeletonAnimation = &picture.AddComponent<engine::Skeleton>(rigFor ? rigFor(o.kind) : nullptr);
  engine::GameObject& muzzle = turret.GetScene().CreateObject(SceneObjectBuilder::MUZZLE, &turret);
  muzzle.SetLocalPosition({0, SceneObjectBuilder::MUZZLE_OFFSET, 0});
  // The muzzle is a child of the turret, so it turns with the barrel and gives the right starting
  // point at any angle.
  gun.duoisung = &muzzle;
}

void BuildMover(engine::GameObject& button, const SceneObject& o, const SceneObjectBuilder::RigFor& rigFor) {
  button.AddComponent<engine::CircleCollider>(o.Number("radius"));
  button.AddComponent<PointerRegion>();
  if (o.kind == "MoveCannonLeft") button.AddComponent<MoveCannonLeft>();
  if (o.kind == "MoveCannonRight") button.AddComponent<MoveCannonRight>();
  engine::GameObject& picture = button.GetScene().CreateObject(SceneObjectBuilder::PICTURE, &button);
  // Keeps the picture as large as the area that reacts to touch: a radius of 0.7 gives a scale of
  // 0.7 / 0.35 = 2.
  picture.SetLocalScale(o.Number("radius") / SceneObjectBuilder::BUTTON_PICTURE_RADIUS);
  picture.AddComponent<engine::Skeleton>(rigFor ? rigFor(o.kind) : nullptr);
}

// The launcher's picture aims down its local y at the destination, and charges over each
// interval between shots.
void DressLauncher(engine::GameObject& launcher, const SceneObject& o, const SceneObjectBuilder::RigFor& rigFor) {
  engine::GameObject& picture = launcher.GetScene().CreateObject(SceneObjectBuilder::PICTURE, &launcher);
  picture.SetLocalPosition(glm::vec3(0));
  // The destination is dereferenced without a test, so the entry must have one.
  const glm::vec3 towards = *o.PointOf("destination") - o.position;
  // The angle is measured from the x axis while the picture points down, at -90 degrees, hence the
  // added 90. A destination straight to the right gives 0 + 90 = 90, and one straight below gives
  // -90 + 90 = 0. With no distance in x and y there is no direction, and the picture stays
  // unturned.
  if (towards.x != 0 || towards.y != 0) picture.SetRotationZ(glm::degrees(std::atan2(towards.y, towards.x)) + 90.0f);
  auto& skeleton = picture.AddComponent<engine::Skeleton>(rigFor ? rigFor(o.kind) : nullptr);
  const std::shared_ptr<engine::SkeletonRig>& rig = skeleton.Rig();
  // A missing rig and a rig without the clip both end as an empty length, and the skeleton then
  // keeps its default state.
  if (const auto length = rig ? rig->LengthOf(LAUNCHER_CLIP) : std::nullopt) {
    // Stretches one run of the clip over one interval: a clip of 1 s with a fireRate of 2 plays at
    // 0.5 and lasts 2 s. The fireRate must not be zero.
    skeleton.timeScale = *length / o.Number("fireRate");
    skeleton.SetAnimation(0, LAUNCHER_CLIP, true);
  }
}

// The moving bosses. Each is made on its own object, which rides on the boss `boss` names
// and moves that boss, playing its picture; alone, it moves itself with a picture of its own.
struct MovingBoss {
  // Both pointers lead into the component that was just added, so they are good only while it
  // exists. PlaceMoving uses them at once and does not keep them.
  BossBody* body;
  // The moving types name this Ref differently, boss or skeletonAnimation; the pointer lets
  // PlaceMoving set either one without knowing the type.
  engine::Ref<engine::Skeleton>* picture;
};

template <class T>
T& Stops(engine::GameObject& o, const SceneObject& s) {
  auto& c = o.AddComponent<T>();
  // A and B are dereferenced at once, so each moving entry must have both. C is handed on as it
  // was found and may be missing.
  c.A = *s.PointOf("A");
  c.B = *s.PointOf("B");
  c.C = s.PointOf("C");
  return c;
}

template <class T>
MovingBoss Transforming(engine::GameObject& o, const SceneObject& s, engine::GameObject* display) {
  T& c = Stops<T>(o, s);
  c.startPos = *s.PointOf("startPos");
  c.display = display;
  c.luotban = s.Number("luotban");
  // Entries spell this key in two ways; "timeban" wins when it is present, and otherwise "timeBan"
  // is read.
  c.timeBan = s.Number(s.numbers.count("timeban") ? "timeban" : "timeBan");
  c.speed = s.Number("speed");
  c.maxcount = static_cast<int>(s.Number("maxcount"));
  c.ballBoss = s.Name("ballBoss");
  c.ballBossTrai = s.Name("ballBossTrai");
  c.ballBossPhai = s.Name("ballBossPhai");
  c.ballLaser = s.Name("ballLaser");
  c.BanBallLaser = s.Name("BanBallLaser");
  // The component is returned as its BossBody part together with the address of its picture Ref.
  return {&c, &c.boss};
}

template <class T>
MovingBoss Patrolling(engine::GameObject& o, const SceneObject& s) {
  T& c = Stops<T>(o, s);
  c.startPoint = *s.PointOf("startPoint");
  c.speed = s.Number("speed");
  return {&c, &c.skeletonAnimation};
}

// Returns the component itself rather than a MovingBoss, because Move3 still needs its contTime
// set.
template <class T>
T& Gliding(engine::GameObject& o, const SceneObject& s) {
  T& c = Stops<T>(o, s);
  c.currentPos = *s.PointOf("currentPos");
  c.speed = s.Number("speed");
  c.ballBoss = s.Name("ballBoss");
  return c;
}

MovingBoss BuildMoving(engine::GameObject& o, const SceneObject& s, engine::GameObject* display) {
  // Only the transforming kinds receive the display. Whatever matches no line is built as a Move3,
  // so a new kind has to be added before that.
  const std::string_view kind = s.kind;
  if (kind == "KelvoAiCapBienHinh") return Transforming<KelvoAiCapBienHinh>(o, s, display);
  if (kind == "KelvoAiCapBienHinh1") return Transforming<KelvoAiCapBienHinh1>(o, s, display);
  if (kind == "KelvoAiCapdingang") return Transforming<KelvoAiCapdingang>(o, s, display);
  if (kind == "BossBienHinh") return Transforming<BossBienHinh>(o, s, display);
  if (kind == "BossBienHinh1") return Transforming<BossBienHinh1>(o, s, display);
  if (kind == "BossBienHinhBanGiua") return Transforming<BossBienHinhBanGiua>(o, s, display);
  if (kind == "BossBienHinhBanGiuaBossBang") return Transforming<BossBienHinhBanGiuaBossBang>(o, s, display);
  if (kind == "BossBienHinhBanGiuaBossBanhNo") return Transforming<BossBienHinhBanGiuaBossBanhNo>(o, s, display);
  if (kind == "BossBienHinhSkull") return Transforming<BossBienHinhSkull>(o, s, display);
  if (kind == "BossMoi") return Patrolling<BossMoi>(o, s);
  if (kind == "MoveLaser") return Patrolling<MoveLaser>(o, s);
  if (kind == "Move") {
    Move& c = Gliding<Move>(o, s);
    return {&c, &c.boss};
  }
  Move3& c = Gliding<Move3>(o, s);
  c.contTime = s.Number("contTime");
  return {&c, &c.boss};
}

void PlaceMoving(engine::GameObject& made, const SceneObject& o, engine::GameObject* rider, engine::GameObject* display,
                 const SceneObjectBuilder::RigFor& rigFor) {
  const MovingBoss moving = BuildMoving(made, o, display);
  if (rider) {
    made.SetParent(rider, false);
    // The component's object sits at the rider's origin, which replaces the position given in its
    // own entry.
    made.SetLocalPosition(glm::vec3(0));
    // Movement is applied to the rider, and the component's object goes along as its child.
    moving.body->body = rider;
    // Shares the manager's skeleton, so both drive one picture. If the rider has no manager, the
    // picture Ref is left as it was.
    if (const auto* manager = rider->GetComponent<BossManagerBase>()) *moving.picture = manager->skeletonAnimation;
    return;
  }
  moving.body->body = &made;
  engine::GameObject& picture = made.GetScene().CreateObject(SceneObjectBuilder::PICTURE, &made);
  picture.SetLocalPosition(glm::vec3(0));
  *moving.picture = &picture.AddComponent<engine::Skeleton>(rigFor ? rigFor(o.kind) : nullptr);
}

}  // namespace

SceneObjectBuilder::Placed SceneObjectBuilder::Place(engine::Scene& scene, const std::vector<SceneObject>& objects) {
  // Passes no buildLevelKind, so a list with an entry of the "level" family is refused. The
  // temporary Looks lives until the call returns.
  return Place(scene, objects, Looks());
}

SceneObjectBuilder::Placed SceneObjectBuilder::Place(engine::Scene& scene, const std::vector<SceneObject>& objects,
                                                     const Looks& looks, const BuildLevelKind& buildLevelKind) {
  const RigFor& rigFor = looks.rigFor;
  // Both checking loops run before the first Instantiate, so a refused list leaves no half-built
  // level behind. Find's result is used without a test here and below, so each kind must already
  // be a known one.
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (!buildLevelKind && std::string_view(SceneKinds::Find(objects[i].kind)->family) == "level")
      return {fmt::format("scene[{}]: a {} is placed only in the play scene", i, objects[i].kind), {}};
  // An empty template name is accepted as no template. For an unregistered 'Boom' in the explosion
  // field of the third entry, the problem begins with "scene[2].explosion: 'Boom'".
  for (std::size_t i = 0; i < objects.size(); ++i)
    for (const SceneField& field : SceneKinds::Find(objects[i].kind)->fields)
      if (field.type == SceneField::Type::Template)
        if (const std::string& name = objects[i].Name(field.name); !name.empty() && !scene.HasTemplate(name))
          return {fmt::format("scene[{}].{}: '{}' is not a template of the play scene", i, field.name, name), {}};

  Placed placed;
  std::map<std::string, engine::GameObject*, std::less<>> byId;
  // This pass completes bosses, bars, turrets and movers, which need no other entry. The remaining
  // families get a bare object here, so that later passes can find it whatever the order of the
  // list.
  for (const SceneObject& o : objects) {
    const std::string_view family = SceneKinds::Find(o.kind)->family;
    // The quaternion takes w first, so this is no rotation. The object is named after its id, or
    // after its kind when it has no id.
    engine::GameObject& made = scene.Instantiate(
        [&](engine::GameObject& object) {
          if (family == "boss") BuildBoss(object, o, rigFor);
          if (family == "bar") BuildBar(object, o.kind, looks);
          if (family == "turret") BuildTurret(object, o, rigFor);
          if (family == "mover") BuildMover(object, o, rigFor);
        },
        o.position, glm::quat(1, 0, 0, 0), nullptr, o.id.empty() ? o.kind : o.id);
    // Entries without an id are not stored, so an empty name finds nothing in later lookups. If
    // two entries share an id, the later one replaces the earlier.
    if (!o.id.empty()) byId[o.id] = &made;
    placed.objects.push_back(&made);
  }
  // A shooter rides on its boss, playing the boss's picture; alone, it has a picture of
  // its own.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& o = objects[i];
    if (std::string_view(SceneKinds::Find(o.kind)->family) != "shooter") continue;
    engine::GameObject& made = *placed.objects[i];
    // A name that is not found is no error: the shooter is then treated as standing alone, and a
    // missing display becomes null.
    const auto rider = byId.find(o.Name("boss"));
    const auto display = byId.find(o.Name("display"));
    BossShooter& shooter = BuildShooter(made, o, display == byId.end() ? nullptr : display->second);
    if (rider != byId.end()) {
      made.SetParent(rider->second, false);
      made.SetLocalPosition(glm::vec3(0));
      // Without a manager on the rider, the shooter's skeleton Ref stays unset.
      if (const auto* manager = rider->second->GetComponent<BossManagerBase>()) shooter.boss = manager->skeletonAnimation;
    } else {
      engine::GameObject& picture = scene.CreateObject(PICTURE, &made);
      picture.SetLocalPosition(glm::vec3(0));
      shooter.boss = &picture.AddComponent<engine::Skeleton>(rigFor ? rigFor(o.kind) : nullptr);
    }
  }
  // The obstacles, spawners and movers, and the kinds the level builds, once every object
  // they may name is there.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const std::string_view family = SceneKinds::Find(objects[i].kind)->family;
    if (family == "obstacle" || family == "spawner") ObstacleBuilder::Build(*placed.objects[i], objects[i], byId);
    if (objects[i].kind == "PathedProjectileSpawner") DressLauncher(*placed.objects[i], objects[i], rigFor);
    // The function cannot be empty here, because the first check has already refused a list that
    // holds a level kind without it.
    if (family == "level") buildLevelKind(*placed.objects[i], objects[i]);
  }
  // The moving bosses ride on their bosses, as the shooters do.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // A pass of its own, after all bosses have their managers, since PlaceMoving reads the rider's
    // manager for the picture.
    const SceneObject& o = objects[i];
    if (std::string_view(SceneKinds::Find(o.kind)->family) != "moving") continue;
    const auto rider = byId.find(o.Name("boss"));
    const auto display = byId.find(o.Name("display"));
    PlaceMoving(*placed.objects[i], o, rider == byId.end() ? nullptr : rider->second,
                display == byId.end() ? nullptr : display->second, rigFor);
  }
  // The delays come once every object they may name is there.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const SceneObject& o = objects[i];
    if (std::string_view(SceneKinds::Find(o.kind)->family) != "appearance") continue;
    const auto named = byId.find(o.Name("boss"));
    engine::GameObject* shown = named == byId.end() ? nullptr : named->second;
    // Hiding waits until the other passes have finished with the object. If the name is unknown,
    // nothing is hidden and the delay gets null.
    if (shown) shown->SetActive(false);
    BuildAppearance(*placed.objects[i], o, shown);
  }
  // The problem is still empty at this point, which tells the caller that the whole list was
  // placed.
  return placed;
}
