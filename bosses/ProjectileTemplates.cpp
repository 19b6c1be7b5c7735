/*
 * Builds the boss projectiles' templates by crossing a table of kinds with a list of tags, and
 * adds two effects. The kind decides how a shot moves and the tag what it does on contact, so any
 * pairing can be named in level data. MakeProjectile returns a builder that assembles name, tag,
 * motion, hit effect, trigger and picture on a new object. Names and Register form the combined
 * names separately, so a change to the pattern has to be made in both.
 */
#include "bosses/ProjectileTemplates.h"

#include "bosses/Fireer.h"
#include "bosses/HomingProjectile.h"
#include "bosses/LaserBeam.h"
#include "bosses/MoveDown.h"
#include "bosses/MoveNgang.h"
#include "bosses/StraightProjectile.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/scenes/Tags.h"

namespace {

void Dress(engine::GameObject& o, const ProjectileTemplates::PictureFor& pictureFor, std::string_view name,
           std::string_view tag) {
  // Without a provider or a sprite the object just stays undrawn; its motion and trigger do not
  // depend on the picture.
  if (!pictureFor) return;
  if (engine::Sprite sprite = pictureFor(name, tag)) o.AddComponent<engine::SpriteRenderer>(std::move(sprite));
}

// The projectile's own component, by its kind.
void AddMotion(engine::GameObject& o, std::string_view kind) {
  // The straight and homing tables are asked first, then the name MoveNgang is tried. Whatever is
  // left gets MoveDown, so a new kind that is missing from those tables falls into that branch
  // without an error.
  if (const StraightProjectile::Kind* straight = StraightProjectile::Find(kind)) {
    o.AddComponent<StraightProjectile>().kind = straight;
  } else if (const HomingProjectile::Kind* homing = HomingProjectile::Find(kind)) {
    o.AddComponent<HomingProjectile>().kind = homing;
    o.AddComponent<engine::Rigidbody>();
  } else if (kind == "MoveNgang") {
    o.AddComponent<MoveNgang>();
  } else {
    o.AddComponent<MoveDown>();
  }
}

engine::Template MakeProjectile(const ProjectileTemplates::Kind& kind, std::string tag,
                            const ProjectileTemplates::PictureFor& pictureFor) {
  // Name and tag are held as strings of the builder's own, and the provider as a copy, because the
  // scene uses the builder after Register has returned.
  return [name = std::string(kind.name), tag = std::move(tag), pictureFor](engine::GameObject& o) {
    o.SetName(name);
    o.SetTag(tag);
    // Must come before the next line: the motion component is what GetComponent finds there as a
    // BossProjectile, and the result is used without a null check. A new motion class therefore
    // has to derive from BossProjectile.
    AddMotion(o, name);
    o.GetComponent<BossProjectile>()->CryEmo = ProjectileTemplates::HIT_EFFECT;
    o.AddComponent<engine::CircleCollider>(ProjectileTemplates::RADIUS);
    Dress(o, pictureFor, name, tag);
  };
}

}  // namespace

const std::vector<ProjectileTemplates::Kind>& ProjectileTemplates::Kinds() {
  static const std::vector<Kind> kinds = {
      {"Ball1", Tags::CANNON_BLOCKER},   {"BallLaser1", Tags::CANNON_LASER},    {"BallLaser", Tags::CANNON_LASER},
      {"BallSprite", Tags::CANNON_FREEZER}, {"Ball", Tags::CANNON_FREEZER}, {"BallBossKunai", Tags::CANNON_FREEZER},
      {"BallSkullPhai", Tags::CANNON_FREEZER}, {"BallSkullTrai", Tags::CANNON_FREEZER},
      {"BallBossKunai1", Tags::FREEZING_SHOT}, {"MoveNgang", Tags::FREEZING_SHOT}, {"MoveDown", Tags::CANNON_FREEZER},
  };
  return kinds;
}

const std::vector<const char*>& ProjectileTemplates::CarriedTags() {
  static const std::vector<const char*> tags = {
      Tags::CANNON_FREEZER, Tags::CANNON_BLOCKER, Tags::CANNON_LASER, Tags::FREEZING_SHOT, Tags::FREEZE_THUNDER,
      Tags::DARKEN_THUNDER, Tags::HIDE_THUNDER, Tags::SHADE_THUNDER, Tags::MAYBE_SHADE_THUNDER, Tags::RECOLOUR_THUNDER,
      Tags::THAWER, Tags::HAMMER, Tags::ICE_BOMB_FUSE, Tags::OBSTACLE, Tags::BREAKABLE, Tags::BOMB_ITEM,
  };
  return tags;
}

// Gives each kind's plain name followed by its tagged ones: 11 kinds with 16 tags each make 11 x
// 17 = 187 names. The two effects are not among them.
std::vector<std::string> ProjectileTemplates::Names() {
  std::vector<std::string> names;
  for (const Kind& kind : Kinds()) {
    names.emplace_back(kind.name);
    for (const char* tag : CarriedTags()) names.push_back(std::string(kind.name) + "-" + tag);
  }
  return names;
}

void ProjectileTemplates::Register(engine::Scene& scene, const PictureFor& pictureFor) {
  for (const Kind& kind : Kinds()) {
    scene.RegisterTemplate(kind.name, MakeProjectile(kind, kind.tag, pictureFor));
    // A kind's usual tag is in the list as well, so that pairing exists both under the plain name
    // and under the tagged one.
    for (const char* tag : CarriedTags()) scene.RegisterTemplate(std::string(kind.name) + "-" + tag, MakeProjectile(kind, tag, pictureFor));
  }
  scene.RegisterTemplate(HIT_EFFECT, [pictureFor](engine::GameObject& o) {
    o.SetName(HIT_EFFECT);
    Dress(o, pictureFor, HIT_EFFECT, "");
  });
  scene.RegisterTemplate(LASER_FLASH, [pictureFor](engine::GameObject& o) {
    o.SetName(LASER_FLASH);
    engine::GameObject& beam = o.GetScene().CreateObject(LASER_BEAM, &o);
    beam.SetLocalPosition(glm::vec3(0));
    // The picture is asked for under the flash's name; LASER_BEAM only names the child object,
    // whereas the glow uses one name for both.
    Dress(beam, pictureFor, LASER_FLASH, "");
    beam.AddComponent<LaserBeam>();
    engine::GameObject& glow = o.GetScene().CreateObject(LASER_GLOW, &o);
    glow.SetLocalPosition(glm::vec3(0));
    Dress(glow, pictureFor, LASER_GLOW, "");
    // The component sits on the parent and is given the glow alone, so the beam is left to its own
    // LaserBeam.
    o.AddComponent<Fireer>().fire = &glow;
  });
}
