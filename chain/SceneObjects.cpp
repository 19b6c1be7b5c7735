/*
 * Describes the kinds of scene object as data: each kind has a name, a group and a list of fields
 * with their types, ranges, defaults and range messages. Small helpers build the fields that
 * several kinds share, and MakeKinds, with AddObstacleKinds, puts the table together.
 * SceneKinds::All builds it on first use and keeps it; Find and Field then search it by name. The
 * SceneObject lookups read one object's stored values and give zero, an empty value or nothing for
 * a field that is not there.
 */
#include "chain/SceneObjects.h"

namespace {

using Type = SceneField::Type;

// The message spells the ceiling out in digits, so it has to change together with MAX_LIVES. The
// same goes for the messages of the fields bounded by MAX_SECONDS.
SceneField Lives() {
  return {"lives", Type::Whole, 1, SceneKinds::MAX_LIVES, std::nullopt, "a boss has 1 to 1000 lives"};
}
SceneField Explosion() { return {"explosion", Type::Template}; }
// The reach of the boss's trigger, which every ball that touches it hits.
SceneField Radius() { return {"radius", Type::Number, 0.1, 5, 0.8, "a boss's reach is 0.1 to 5 units"}; }
// The first "boss" is the field's name, the second the group the named object must belong to, as
// the managers in MakeKinds do. The closing true makes the field required; RidesOn is the same
// field with false.
SceneField Boss() { return {"boss", Type::Object, 0, 0, std::nullopt, "", "boss", true}; }
// Zero is allowed and means no delay. Passing nullopt leaves the field without a default.
SceneField Seconds(const char* name, std::optional<double> byDefault) {
  return {name, Type::Number, 0, SceneKinds::MAX_SECONDS, byDefault, "a delay is 0 to 600 seconds"};
}

// The boss shooters: each rides on the boss its optional `boss` names (and plays its
// picture), or stands alone at its position; their projectiles are templates by name.
SceneField RidesOn() { return {"boss", Type::Object, 0, 0, std::nullopt, "", "boss", false}; }
SceneField Shot(const char* name) { return {name, Type::Template}; }
// The field is called "distance" but holds the seconds between shots. Distance() uses the same
// name for a delay that may be 0, so a kind can take one or the other: SceneKind::Field would find
// only the first.
SceneField Interval() {
  return {"distance", Type::Number, 0.1, SceneKinds::MAX_SECONDS, 2, "a shooter's interval is 0.1 to 600 seconds"};
}

// The obstacles and the movers round them; `look` is the template an object shows.
SceneField Required(const char* name, Type type) { return {name, type, 0, 0, std::nullopt, "", "", true}; }
SceneField Look() { return {"look", Type::Template}; }
// The floor is 0.1 and not 0 because this is a repeat interval; a delay made by Seconds may be 0.
SceneField Rhythm() {
  return {"ThoiGianHien", Type::Number, 0.1, SceneKinds::MAX_SECONDS, 3, "an obstacle comes every 0.1 to 600 seconds"};
}
// The kind picks the floor: the spawners pass 0, which admits a thing that stands still, while the
// movers and the launcher pass 0.1 so that they do get to their points.
SceneField Speed(const char* name, double lo, double byDefault) {
  return {name, Type::Number, lo, 50, byDefault, "a speed is at most 50 units (or degrees) per second"};
}
// Same field name and range as Radius(), but the default is the caller's and the message does not
// speak of a boss.
SceneField Reach(double byDefault) { return {"radius", Type::Number, 0.1, 5, byDefault, "a reach is 0.1 to 5 units"}; }
// There is no separate type for a switch: it is a whole number held to 0 or 1, and its default is
// given as a number too.
SceneField Flag(const char* name, double byDefault) { return {name, Type::Whole, 0, 1, byDefault, "a switch is 0 or 1"}; }
SceneField Distance() { return Seconds("distance", 0); }

// Appends to the table MakeKinds is building. Find returns the first match, so a name added here
// must not occur elsewhere in the table, or the later entry could never be found.
void AddObstacleKinds(std::vector<SceneKind>& kinds) {
  kinds.push_back({"Obstacle", "obstacle", true, false, {Required("template", Type::Template)}});
  kinds.push_back({"ConChanBossBan", "spawner", false, true,
                   {Required("VatChan", Type::Template), Required("VatChanBoomp", Type::Template), Required("vitri", Type::Point),
                    Rhythm(), Speed("speed", 0, 1)}});
  kinds.push_back({"HienThiConChanKelvoDiNgang", "spawner", false, true,
                   {Required("VatChan", Type::Template), Required("vitri", Type::Point), Rhythm(), Speed("speed", 0, 1), Distance()}});
  // Here "boss" is a template to create, not a reference to a placed object as in Boss() and
  // RidesOn(), and "vitri" is a list of points where the two kinds above take a single one.
  kinds.push_back({"ConChanHienRa", "spawner", false, true,
                   {Required("boss", Type::Template), Required("vitri", Type::Points), Rhythm(), Distance()}});
  // Both phases are whole seconds from 1 up, so neither the hidden nor the shown phase can have
  // zero length.
  kinds.push_back({"TatHienVatChan", "obstacle", true, false,
                   {Required("VatChan", Type::Template),
                    {"a", Type::Whole, 1, SceneKinds::MAX_SECONDS, 1, "an obstacle hides 1 to 600 seconds"},
                    {"b", Type::Whole, 1, SceneKinds::MAX_SECONDS, 1, "an obstacle shows 1 to 600 seconds"}}});
  // `sung` must name an object of the group "turret", which in this table means a QuaySung.
  kinds.push_back({"VaChamBong", "obstacle", true, false,
                   {{"sung", Type::Object, 0, 0, std::nullopt, "", "turret", true}, Reach(0.5)}});
  kinds.push_back({"Delete", "obstacle", true, false, {Look(), Reach(0.4)}});
  // `pos3` and `startPos` are not marked required. Code reading them through PointOf gets nullopt
  // when they are absent, which keeps a missing point apart from one at the origin.
  kinds.push_back({"MovingEme", "obstacle", true, false,
                   {Look(), Required("pos1", Type::Point), Required("pos2", Type::Point), {"pos3", Type::Point},
                    {"startPos", Type::Point}, Speed("speed", 0.1, 1), Flag("Flix_Pos2", 0)}});
  kinds.push_back({"InstantiateObject", "obstacle", true, false,
                   {Required("gameObj", Type::Template), Flag("isChild", 1), Seconds("delayTime", 0), Flag("repeat", 0),
                    Flag("infinity", 1), {"numRepeat", Type::Whole, 0, 1000, 0, "an object repeats 0 to 1000 times"},
                    Seconds("gapTime", 0)}});
  kinds.push_back({"PathedProjectileSpawner", "obstacle", true, false,
                   {Required("Projectile", Type::Template), Required("destination", Type::Point), Speed("speed", 0.1, 2),
                    {"fireRate", Type::Number, 0.1, SceneKinds::MAX_SECONDS, 1, "a launcher fires every 0.1 to 600 seconds"}}});
  // The radius is written out instead of using Reach because 0 is allowed here. The speed is
  // signed, so it can turn either way, and is in radians: the limit of 20 is about 1146 degrees
  // per second, whereas CRotate below takes degrees.
  kinds.push_back({"MoveOnCircle", "obstacle", true, false,
                   {Look(), {"radius", Type::Number, 0, 10, 1, "a circle's radius is 0 to 10 units"},
                    {"speed", Type::Number, -20, 20, 1, "a circler turns at -20 to 20 radians per second"}, {"center", Type::Point}}});
  kinds.push_back({"MoveOnLine", "obstacle", true, false,
                   {Look(), Required("pointA", Type::Point), Required("pointB", Type::Point), Speed("speed", 0.1, 0.7)}});
  kinds.push_back({"MoveOnPath", "obstacle", true, false,
                   {Look(), Required("paths", Type::Points), Speed("speed", 0.1, 0.7),
                    {"loopType", Type::Whole, 0, 2, 0, "a path's loop is 0 (none), 1 (loop) or 2 (ping-pong)"}}});
  kinds.push_back({"CRotate", "obstacle", true, false,
                   {Look(), {"speed", Type::Number, -3600, 3600, 90, "a turn is -3600 to 3600 degrees per second"}}});
  kinds.push_back({"UltimateIceBoom", "obstacle", true, true,
                   {Seconds("timeL", 0), {"timeH", Type::Number, 0.1, SceneKinds::MAX_SECONDS, 10, "an ice bomb waits 0.1 to 600 seconds"},
                    {"blast", Type::Template}}});
  // Built by the level itself, above this table's builder.
  kinds.push_back({"RubyIncrease", "level", true, true, {}});
  kinds.push_back({"TimePickup", "level", true, false, {}});
}
// The moving bosses: each rides on the boss its optional `boss` names and moves it (or
// stands alone with a picture of its own), between the points `A`, `B` and, when set, `C`.
SceneField Stop(const char* name, bool required = true) {
  // Required unless the caller says otherwise; `C` is the stop that passes false.
  return {name, Type::Point, 0, 0, std::nullopt, "", "", required};
}
// Names an object of the group "bar", the health bars listed in MakeKinds, and may be left out.
SceneField Display() { return {"display", Type::Object, 0, 0, std::nullopt, "", "bar", false}; }
SceneField Turns() { return {"luotban", Type::Number, 1, 100, 3, "a boss takes 1 to 100 turns at each point"}; }
// The name is a parameter because the kinds spell it differently: `timeBan`, `timeban` and
// `contTime`. Lookups compare names exactly, case included, so code reading the value must use its
// own kind's spelling.
SceneField Pause(const char* name) {
  return {name, Type::Number, 0, SceneKinds::MAX_SECONDS, 2, "a boss's pause is 0 to 600 seconds"};
}
SceneField Pace(double byDefault) {
  return {"speed", Type::Number, 0.1, 50, byDefault, "a boss moves at 0.1 to 50 units per second"};
}
SceneField Volleys() { return {"maxcount", Type::Whole, 0, 100, 2, "a boss fires 0 to 100 volleys per laser"}; }

// Builds the whole table by value, for All to keep. The group given to a kind is what Boss(),
// RidesOn(), Display() and `sung` refer to, so renaming a group means changing those fields as
// well.
std::vector<SceneKind> MakeKinds() {
  std::vector<SceneKind> kinds;
  // The five boss managers: the first two lose lives to balls touching them, the others to
  // a counter the chain keeps.
  for (const char* contact : {"BossManager", "BossManagerDacBiet"})
    kinds.push_back({contact, "boss", true, true, {Lives(), Explosion(), Radius()}});
  // No Radius() here: these managers do not lose lives to contact, so they have no reach to set.
  for (const char* counter : {"BossManager2", "BossManager3", "BossManager4"})
    kinds.push_back({counter, "boss", true, true, {Lives(), Explosion()}});
  // Their health bars, one kind for each manager.
  for (const char* bar : {"HealthBoss", "HealthBoss2", "HearthBoss3", "HearthBoss4", "HearthBossDacBiet"})
    kinds.push_back({bar, "bar", true, false, {}});
  kinds.push_back({"HienBoss", "appearance", false, false, {Boss(), Seconds("timeL", 0)}});
  // `timeL` falls back to 0 but `timeHide` has no default. If no value was stored,
  // SceneObject::Number still returns 0, so that result alone does not prove that 0 was set.
  kinds.push_back({"HienBoss2", "appearance", false, false, {Boss(), Seconds("timeL", 0), Seconds("timeHide", std::nullopt)}});
  kinds.push_back({"HienBoss2Tay", "appearance", false, true,
                   {Boss(), Seconds("timeL", 0),
                    {"speed", Type::Number, 0.1, 50, std::nullopt, "a projectile flies at 0.1 to 50 units per second"}}});
  // The cannon's hazards and helpers: the turret that fires at a fixed point, and the
  // buttons that move the cannon's touch region to where they stand.
  kinds.push_back({"QuaySung", "turret", true, true,
                   {{"bullet", Type::Template, 0, 0, std::nullopt, "", "", true},
                    {"touchX", Type::Number, -100, 100, std::nullopt, "a coordinate must be from -100 to 100"},
                    {"touchY", Type::Number, -100, 100, std::nullopt, "a coordinate must be from -100 to 100"},
                    {"speed", Type::Number, 0.1, 50, std::nullopt, "a projectile flies at 0.1 to 50 units per second"}}});
  for (const char* mover : {"MoveCannonLeft", "MoveCannonRight"})
    kinds.push_back({mover, "mover", true, true,
                     {{"radius", Type::Number, 0.1, 2, 0.35, "a button's reach is 0.1 to 2 units"}}});

  // The boss shooters.
  for (const char* volley : {"BanOTren2", "BanOTren3"})
    kinds.push_back({volley, "shooter", false, true,
                     {RidesOn(), Shot("ballBossTrai"), Shot("ballBossPhai"), Shot("ballLaser"), Shot("BanBallLaser"),
                      Interval(), {"maxcount", Type::Whole, 0, 100, 2, "a shooter fires 0 to 100 volleys per laser"}}});
  kinds.push_back({"Ban", "shooter", false, true,
                   {RidesOn(), Shot("ballBoss"), Interval(), {"display", Type::Object, 0, 0, std::nullopt, "", "bar", false}}});
  kinds.push_back({"Ban1", "shooter", false, true, {RidesOn(), Shot("ballBoss"), Interval()}});
  kinds.push_back({"BanSkull", "shooter", false, true, {RidesOn(), Shot("ballBossTrai"), Shot("ballBossPhai"), Interval()}});
  for (const char* middle : {"BanOGIua", "BanOGIua1", "ConBossBanOGiua"})
    kinds.push_back({middle, "shooter", false, true, {RidesOn(), Shot("ballBoss"), Interval()}});
  // The one shooter with neither a `boss` to ride on nor an interval; it takes only its
  // projectile.
  kinds.push_back({"SpriteBan", "shooter", false, true, {Shot("ballBoss")}});
  AddObstacleKinds(kinds);

  // The moving bosses: the transforming ones that attack in turns and move on after
  // `luotban` turns, the patrolling ones and the ones that glide and fire at each stop.
  for (const char* volley : {"KelvoAiCapBienHinh", "KelvoAiCapBienHinh1", "KelvoAiCapdingang"}) {
    SceneKind kind{volley, "moving", false, true,
                   {RidesOn(), Display(), Stop("A"), Stop("B"), Stop("C", false), Stop("startPos"), Turns(),
                    Pause("timeBan"), Volleys(), Shot("ballBossTrai"), Shot("ballBossPhai"), Shot("ballLaser"),
                    Shot("BanBallLaser")}};
    // Comparing through string_view compares the characters; == on two const char pointers would
    // compare addresses. Only this kind of the three gets a speed, with a default of 2.
    if (std::string_view(volley) == "KelvoAiCapdingang") kind.fields.push_back(Pace(2));
    kinds.push_back(kind);
  }
  kinds.push_back({"BossBienHinh", "moving", false, true,
                   {RidesOn(), Display(), Stop("A"), Stop("B"), Stop("startPos"), Turns(), Shot("ballBoss")}});
  kinds.push_back({"BossBienHinh1", "moving", false, true,
                   {RidesOn(), Display(), Stop("A"), Stop("B"), Stop("C", false), Stop("startPos"), Turns(),
                    Pause("timeBan"), Shot("ballBoss")}});
  for (const char* middle : {"BossBienHinhBanGiua", "BossBienHinhBanGiuaBossBang", "BossBienHinhBanGiuaBossBanhNo"})
    kinds.push_back({middle, "moving", false, true,
                     {RidesOn(), Display(), Stop("A"), Stop("B"), Stop("C", false), Stop("startPos"), Turns(),
                      Pause("timeban"), Shot("ballBoss")}});
  kinds.push_back({"BossBienHinhSkull", "moving", false, true,
                   {RidesOn(), Display(), Stop("A"), Stop("B"), Stop("C", false), Stop("startPos"), Turns(),
                    Pause("timeBan"), Shot("ballBossTrai"), Shot("ballBossPhai")}});
  // The starting point is `startPoint` here, `currentPos` in the two kinds below and `startPos` in
  // the kinds above. Each is a separate field name, and one is not accepted for another.
  for (const char* patrol : {"BossMoi", "MoveLaser"})
    kinds.push_back({patrol, "moving", false, true,
                     {RidesOn(), Stop("A"), Stop("B"), Stop("C", false), Stop("startPoint"), Pace(1)}});
  kinds.push_back({"Move", "moving", false, true,
                   {RidesOn(), Stop("A"), Stop("B"), Stop("C", false), Stop("currentPos"), Pace(1), Shot("ballBoss")}});
  kinds.push_back({"Move3", "moving", false, true,
                   {RidesOn(), Stop("A"), Stop("B"), Stop("currentPos"), Pace(1), Shot("ballBoss"), Pause("contTime")}});
  return kinds;
}

}  // namespace

// A linear search that returns the first match, or null for an unknown name. The pointer leads
// into this kind's own list, so it lasts only as long as the kind and its list stay unchanged.
const SceneField* SceneKind::Field(std::string_view name) const {
  for (const SceneField& field : fields)
    if (name == field.name) return &field;
  return nullptr;
}

// A missing field reads as 0, the same as a stored 0.
float SceneObject::Number(std::string_view field) const {
  auto it = numbers.find(field);
  return it == numbers.end() ? 0.0f : it->second;
}

// The fallback is static because a reference is returned: a local string would be gone by the time
// the caller used it. PointsOf does the same with its empty list.
const std::string& SceneObject::Name(std::string_view field) const {
  static const std::string none;
  auto it = names.find(field);
  return it == names.end() ? none : it->second;
}

// Single points and lists share one map, so this gives the first entry of either. An empty list
// counts as no point, which also keeps front() from being called on it.
std::optional<glm::vec3> SceneObject::PointOf(std::string_view field) const {
  auto it = points.find(field);
  if (it == points.end() || it->second.empty()) return std::nullopt;
  return it->second.front();
}

const std::vector<glm::vec3>& SceneObject::PointsOf(std::string_view field) const {
  static const std::vector<glm::vec3> none;
  auto it = points.find(field);
  return it == points.end() ? none : it->second;
}

// The first call builds the table, and C++ guarantees this happens once even if threads race for
// it. The table is const and lives until the program ends, so pointers from Find stay valid while
// it runs.
const std::vector<SceneKind>& SceneKinds::All() {
  static const std::vector<SceneKind> kinds = MakeKinds();
  return kinds;
}

// The match is exact, case included, and an unknown name gives null, which callers must check for.
const SceneKind* SceneKinds::Find(std::string_view name) {
  for (const SceneKind& kind : All())
    if (name == kind.name) return &kind;
  return nullptr;
}
