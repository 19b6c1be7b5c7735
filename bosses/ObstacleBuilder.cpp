/*
 * Turns one placed level object into working components. Build picks a branch by the object's
 * kind, adds the matching component to the GameObject it is given and copies the named values of
 * the SceneObject into the component's fields. Pictures come from templates that AddChild hangs
 * below the object, so a mover shifts only the parent and the look follows. Spawners get template
 * names instead and make their copies later, while the level runs.
 */
#include "bosses/ObstacleBuilder.h"

#include "bosses/InstantiateObject.h"
#include "bosses/MovingEme.h"
#include "bosses/ObstacleSpawners.h"
#include "bosses/ObstacleTemplates.h"
#include "bosses/Obstacles.h"
#include "bosses/PathedProjectile.h"
#include "bosses/SmallMovers.h"
#include "chain/UltimateIceBoom.h"
#include "engine/anim/MoveOnCircle.h"
#include "engine/anim/MoveOnLine.h"
#include "engine/anim/MoveOnPath.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"

namespace {

// A copy of the template `name` on `holder`, as its child; none for an empty name.
engine::GameObject* AddChild(engine::GameObject& holder, const std::string& name, const glm::vec3& offset = glm::vec3(0)) {
  if (name.empty()) return nullptr;
  // The offset is added to the holder's position as it is, so the holder's own rotation does not
  // turn it. The quaternion is written w first, so (1, 0, 0, 0) means no rotation.
  engine::GameObject* child = holder.GetScene().Instantiate(name, holder.Position() + offset, glm::quat(1, 0, 0, 0), &holder);
  // The copy drops its template's name for the shared one, whichever template it came from; both
  // parts of an ice bomb therefore carry the same name.
  if (child) child->SetName(ObstacleBuilder::LOOK);
  return child;
}

engine::TweenArgs Tween(const SceneObject& o) {
  engine::TweenArgs args;
  args.speed = o.Number("speed");
  // The number is cut to an int before it becomes the enum and its range is not checked, so the
  // level data has to hold a valid LoopType value.
  args.loopType = static_cast<engine::LoopType>(static_cast<int>(o.Number("loopType")));
  return args;
}

void BuildIceBomb(engine::GameObject& made, const SceneObject& o) {
  auto& bomb = made.AddComponent<UltimateIceBoom>();
  bomb.timeL = o.Number("timeL");
  bomb.timeH = o.Number("timeH");
  // The fuse burns on top of the body; both wait hidden for the bomb's delay.
  bomb.boss = AddChild(made, ObstacleTemplates::ICE_BOMB);
  bomb.plane = AddChild(made, ObstacleTemplates::ICE_BOMB_FUSE, {0, 0.34f, -0.01f});
  for (engine::GameObject* part : {bomb.boss.Get(), bomb.plane.Get()})
    if (part) part->SetActive(false);
  // Without a blast name the callback stays unset. The name is captured as a copy because the
  // callback runs long after this function and its reference are gone.
  if (const std::string& blast = o.Name("blast"); !blast.empty())
    bomb.explosionBlast = [blast](engine::GameObject& at) {
      at.GetScene().Instantiate(blast, glm::vec3(0), glm::quat(1, 0, 0, 0), &at);
    };
}

}  // namespace

// The kind must match a literal exactly; an unknown one passes through the chain and adds nothing.
// Points read with a leading * have no default, so the level data must supply them, while those
// read with value_or may be left out.
void ObstacleBuilder::Build(engine::GameObject& made, const SceneObject& o, const ById& byId) {
  const std::string_view kind = o.kind;
  const glm::vec3 at = o.position;
  if (kind == "Obstacle") {
    AddChild(made, o.Name("template"));
  } else if (kind == "ConChanBossBan") {
    auto& c = made.AddComponent<ConChanBossBan>();
    c.VatChan = o.Name("VatChan");
    c.VatChanBoomp = o.Name("VatChanBoomp");
    c.vitri = *o.PointOf("vitri");
    c.ThoiGianHien = o.Number("ThoiGianHien");
    c.speed = o.Number("speed");
  } else if (kind == "HienThiConChanKelvoDiNgang") {
    auto& c = made.AddComponent<HienThiConChanKelvoDiNgang>();
    c.VatChan = o.Name("VatChan");
    c.vitri = *o.PointOf("vitri");
    c.ThoiGianHien = o.Number("ThoiGianHien");
    c.speed = o.Number("speed");
    c.distance = o.Number("distance");
  } else if (kind == "ConChanHienRa") {
    auto& c = made.AddComponent<ConChanHienRa>();
    c.boss = o.Name("boss");
    c.vitri = o.PointsOf("vitri");
    c.ThoiGianHien = o.Number("ThoiGianHien");
    c.distance = o.Number("distance");
  } else if (kind == "TatHienVatChan") {
    auto& c = made.AddComponent<TatHienVatChan>();
    // Copied at once, unlike the spawners' VatChan, because the component switches one existing
    // object on and off.
    c.VatChan = AddChild(made, o.Name("VatChan"));
    // Both times are whole seconds: the fraction is cut, so 2.7 becomes 2.
    c.a = static_cast<int>(o.Number("a"));
    c.b = static_cast<int>(o.Number("b"));
  } else if (kind == "VaChamBong") {
    made.AddComponent<engine::CircleCollider>(o.Number("radius"));
    // The turret is found by its id, so it must be in `byId` and already carry its QuaySung when
    // this runs. An unknown id leaves `sung` empty, and a ball's contact then fires nothing.
    const auto gun = byId.find(o.Name("sung"));
    made.AddComponent<VaChamBong>().sung = gun == byId.end() ? nullptr : gun->second->GetComponent<QuaySung>();
  } else if (kind == "Delete") {
    made.AddComponent<engine::CircleCollider>(o.Number("radius"));
    made.AddComponent<Delete>();
    AddChild(made, o.Name("look"));
  } else if (kind == "MovingEme") {
    auto& c = made.AddComponent<MovingEme>();
    c.pos1 = *o.PointOf("pos1");
    c.pos2 = *o.PointOf("pos2");
    // A missing pos3 is what makes the walk a two-point one; pos3 then takes pos1's value and does
    // not stay at the origin.
    c.haidiem = !o.PointOf("pos3");
    c.pos3 = o.PointOf("pos3").value_or(c.pos1);
    // MovingEme::Start copies startPos into nextPos, so without one the creature heads for pos1
    // first.
    c.startPos = o.PointOf("startPos").value_or(c.pos1);
    c.speed = o.Number("speed");
    // Flags are stored as numbers in the level data: 0 is off, anything else is on.
    c.Flix_Pos2 = o.Number("Flix_Pos2") != 0;
    c.picture = AddChild(made, o.Name("look"));
  } else if (kind == "InstantiateObject") {
    auto& c = made.AddComponent<InstantiateObject>();
    c.gameObj = o.Name("gameObj");
    c.isChild = o.Number("isChild") != 0;
    c.delayTime = o.Number("delayTime");
    c.repeat = o.Number("repeat") != 0;
    c.infinity = o.Number("infinity") != 0;
    c.numRepeat = static_cast<int>(o.Number("numRepeat"));
    c.gapTime = o.Number("gapTime");
  } else if (kind == "PathedProjectileSpawner") {
    auto& c = made.AddComponent<PathedProjectileSpawner>();
    c.Projectile = o.Name("Projectile");
    c.destination = *o.PointOf("destination");
    c.speed = o.Number("speed");
    c.fireRate = o.Number("fireRate");
  } else if (kind == "MoveOnCircle") {
    auto& c = made.AddComponent<engine::MoveOnCircle>();
    c.radius = o.Number("radius");
    c.speed = o.Number("speed");
    // With no centre given, the object circles the place where the level put it.
    c.center = o.PointOf("center").value_or(at);
    AddChild(made, o.Name("look"));
  } else if (kind == "MoveOnLine") {
    auto& c = made.AddComponent<engine::MoveOnLine>();
    c.pointA = *o.PointOf("pointA");
    c.pointB = *o.PointOf("pointB");
    c.tweenArgs = Tween(o);
    AddChild(made, o.Name("look"));
  } else if (kind == "MoveOnPath") {
    auto& c = made.AddComponent<engine::MoveOnPath>();
    c.tweenArgs = Tween(o);
    c.SetWaypoints(o.PointsOf("paths"));
    AddChild(made, o.Name("look"));
  } else if (kind == "CRotate") {
    made.AddComponent<CRotate>().speed = o.Number("speed");
    AddChild(made, o.Name("look"));
  } else if (kind == "UltimateIceBoom") {
    BuildIceBomb(made, o);
  }
}
