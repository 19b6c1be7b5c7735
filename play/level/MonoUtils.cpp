/*
 * Builds the templates, functions that dress a newly made object, from which the play scene gets
 * its balls, items, effects and flying coins, and gives a level its backdrop and path picture. The
 * constructor fills the tables and needs no scene; Awake then publishes this object as the current
 * table and creates the two flight spawners from templates filled earlier. Templates capture the
 * art pointer, or pictures already fetched from it, instead of reading this table when they run.
 * With a null art pointer the same objects are made with nothing to draw.
 */
#include "play/level/MonoUtils.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "chain/Paths.h"
#include "chain/Pusher.h"
#include "chain/RainBomb.h"
#include "chain/Sphere.h"
#include "chain/Trace.h"
#include "engine/anim/DestroyOnArrival.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SpawnAndMoveObjects.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SequenceSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/scenes/Tags.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/BallSprite.h"
#include "looks/art/SwallowSprite.h"
#include "play/hud/BombTime.h"
#include "play/hud/BonusText.h"
#include "play/items/Coin.h"
#include "play/items/Item.h"
#include "play/level/BackdropFit.h"

namespace {

constexpr float TRACE_SPEED = 5;     // the marker runs well ahead of the first wave
constexpr float PLAIN_EFFECT = 0.5f;  // how long an effect with no pictures stays
constexpr float ITEM_RADIUS = 0.3f;
constexpr int FLIGHT_SORTING = 20;  // coins and sparks over the balls and effects

}  // namespace

// Neither call creates a scene object, so both can run here; the flights, which do, wait for
// Awake. art_ and colliders_ must be set first, since the templates capture their values as they
// are built.
MonoUtils::MonoUtils(engine::ArtLibrary* art, bool colliders) : art_(art), colliders_(colliders) {
  MakeBalls();
  MakeEffects();
}

void MonoUtils::Awake() {
  instance = this;
  ChainTemplates::current = this;
  MakeFlights();
}

// Needs coin and scoreSprite, which MakeEffects sets during construction. Both spawners sit on
// children of this object.
void MonoUtils::MakeFlights() {
  engine::GameObject& coins = GetScene().CreateObject("CoinFlight", &Object());
  engine::SpawnAndMoveObjects& coinSpawner = coins.AddComponent<engine::SpawnAndMoveObjects>();
  coinSpawner.objectTemplate = coin;
  coinSpawner.quality = Coin::COUNT;
  coinSpawner.gapTime = Coin::INTERVAL;
  coinSpawner.tweenArgs.speed = Coin::SPEED;
  coinFlight = &coinSpawner;

  engine::GameObject& sparks = GetScene().CreateObject("BonusFlight", &Object());
  engine::SpawnAndMoveObjects& sparkSpawner = sparks.AddComponent<engine::SpawnAndMoveObjects>();
  sparkSpawner.objectTemplate = scoreSprite;
  sparkSpawner.quality = BONUS_SPARKS;
  sparkSpawner.gapTime = BONUS_SPARK_GAP;
  sparkSpawner.tweenArgs.speed = BONUS_FLIGHT_SPEED;
  bonusFlight = &sparkSpawner;
}

engine::Sprite MonoUtils::PraiseSprite(Compliment::Type type) const {
  if (!art_) return {};
  switch (type) {
    case Compliment::Type::Threehit: return art_->GetSprite("praise/threehit");
    case Compliment::Type::Fourhit: return art_->GetSprite("praise/fourhit");
    case Compliment::Type::GoodJob: return art_->GetSprite("praise/goodjob");
    case Compliment::Type::Great: return art_->GetSprite("praise/great");
    case Compliment::Type::Welldone: return art_->GetSprite("praise/welldone");
    case Compliment::Type::Excellent: return art_->GetSprite("praise/excellent");
    case Compliment::Type::Awesome: return art_->GetSprite("praise/awesome");
  }
  return {};
}

engine::Sprite MonoUtils::FigureSprite(char c) const {
  if (!art_) return {};
  // The digit is appended as a character, so '7' asks for praise/figure/7. The std::string is
  // needed: adding a char to a bare literal would move the pointer instead.
  if (c >= '0' && c <= '9') return art_->GetSprite(std::string("praise/figure/") + c);
  if (c == '+') return art_->GetSprite("praise/figure/plus");
  if (c == 's') return art_->GetSprite("praise/figure/s");
  return {};
}

void MonoUtils::OnDestroy() {
  // Cleared only while it still names this table. If another table has woken since and taken the
  // place, clearing it would leave the chains without that one.
  if (ChainTemplates::current == this) ChainTemplates::current = nullptr;
}

// The template captures the art pointer, not this, so the art library must live as long as the
// template may still run. variant serves twice, as the sphere's colorIndex and as the picture
// asked of the art: Ball(SphereKind::Color, 2) gives a ball with colorIndex 2 that wears picture 2
// of the Color look.
engine::Template MonoUtils::Ball(SphereKind kind, int variant) const {
  // The look is painted when the first ball of its kind is made, not at level start.
  engine::ArtLibrary* art = art_;
  const bool collider = colliders_;
  return [kind, art, collider, variant](engine::GameObject& o) {
    o.SetName(std::string(KindName(kind)));
    o.SetTag(Tags::BALL);
    Sphere& sphere = o.AddComponent<Sphere>();
    sphere.type = kind;
    sphere.colorIndex = variant;
    // A kind without a ball look gets no BallSprite even when there is art, which is why
    // ShowColour and ShowSwallow test for null.
    if (art)
      if (engine::ArtLibrary::HasBallLook(kind)) o.AddComponent<engine::BallSprite>(art->Ball(kind, variant));
    if (collider) o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    // The countdown gets its ten looks up front and in order: entry d of the list is the BombTime
    // look of variant d. Without art the list stays empty.
    if (kind == SphereKind::BombTime) {
      BombTime& countdown = o.AddComponent<BombTime>();
      if (art)
        for (int d = 0; d <= 9; ++d) countdown.so.push_back(art->Ball(SphereKind::BombTime, d));
    }
  };
}

namespace {

engine::TokenKind TokenOf(ItemKind kind) {
  // With no default label, a compiler can warn when a new ItemKind has no case here. A value
  // outside the list ends up as Bomb.
  switch (kind) {
    case ItemKind::Arrow: return engine::TokenKind::Arrow;
    case ItemKind::Bomb: return engine::TokenKind::Bomb;
    case ItemKind::Color: return engine::TokenKind::Color;
    case ItemKind::Laser: return engine::TokenKind::Laser;
    case ItemKind::MultiColor: return engine::TokenKind::MultiColor;
    case ItemKind::Pause: return engine::TokenKind::Pause;
    case ItemKind::Backward: return engine::TokenKind::Backward;
    case ItemKind::RainBomb: return engine::TokenKind::RainBomb;
    case ItemKind::Coin: return engine::TokenKind::Coin;
  }
  return engine::TokenKind::Bomb;
}

}  // namespace

engine::Template MonoUtils::ItemOf(ItemKind kind) const {
  engine::ArtLibrary* art = art_;
  const bool collider = colliders_;
  return [kind, art, collider](engine::GameObject& o) {
    o.SetName(std::string(ItemTable::Name(kind)));
    o.SetTag(Tags::ITEM);
    o.AddComponent<Item>(kind);
    if (collider) o.AddComponent<engine::CircleCollider>(ITEM_RADIUS);
    if (art) art->AddToken(o, TokenOf(kind));
  };
}

void MonoUtils::SetLevelItems(int level) {
  // Clearing first makes a call replace the table instead of adding to it. MakeEffects fills it
  // for level 1, so it has that level's entries until another level is set. The entries keep the
  // order of ItemTable::ForLevel.
  items.clear();
  for (ItemKind kind : ItemTable::ForLevel(level)) items.push_back(ItemOf(kind));
}

void MonoUtils::MakeBalls() {
  // Keeps the lists in step: index c means the same colour in spheres, sphereColors and
  // sphereMaterials. The Black and Hidden looks follow at NORMAL_COLOURS and NORMAL_COLOURS + 1.
  // ShowColour is called with these indices, so the order of the pushes matters.
  for (int c = 0; c < NORMAL_COLOURS; ++c) {
    spheres.push_back(Ball(NormalKind(c), c));
    sphereColors.push_back(Ball(SphereKind::Color, c));
    if (art_) sphereMaterials.push_back(art_->NormalBall(c));
  }
  if (art_) {
    sphereMaterials.push_back(art_->Ball(SphereKind::Black, 0));
    sphereMaterials.push_back(art_->Ball(SphereKind::Hidden, 0));
  }
  multiColor = Ball(SphereKind::MultiColor);
  bomb = Ball(SphereKind::Bomb);
  hidden = Ball(SphereKind::Hidden);
  black = Ball(SphereKind::Black);
  fire = Ball(SphereKind::Fire);
  ultimate = Ball(SphereKind::Ultimate);
  ghost = Ball(SphereKind::Ghost);
  thunder = Ball(SphereKind::Thunder);
  bombTime = Ball(SphereKind::BombTime);
  laser = Ball(SphereKind::Laser);
  arrow = Ball(SphereKind::Arrow);
  stone = Ball(SphereKind::Stone);

  // Fetched once; the shared pointer captured by the template keeps the rig alive for the pushers
  // made from it. Without art it stays null, and a pusher gets no Skeleton and leaves anim1 unset.
  std::shared_ptr<engine::SkeletonRig> rig;
  if (art_) rig = art_->Pusher();
  const bool collider = colliders_;
  pusher = [rig, collider](engine::GameObject& o) {
    o.SetName("Pusher");
    o.SetTag(Tags::BALL);
    Pusher& p = o.AddComponent<Pusher>();
    p.type = SphereKind::Pusher;
    if (rig) {
      engine::Skeleton& figure = o.AddComponent<engine::Skeleton>(rig);
      figure.SetAnimation(0, "push", true);
      p.anim1 = &figure;
    }
    if (collider) o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
  };

  // The index and the picture number are both paths - 1, so trace[0] shows trace/0 and trace[1]
  // shows trace/1.
  for (int paths = 1; paths <= 2; ++paths) {
    engine::Sprite look;
    if (art_) look = art_->GetSprite("trace/" + std::to_string(paths - 1));
    trace.push_back([look](engine::GameObject& o) {
      o.SetName("Trace");
      Trace& t = o.AddComponent<Trace>();
      t.type = SphereKind::Trace;
      t.speed = TRACE_SPEED;
      if (look) o.AddComponent<engine::SpriteRenderer>(look);
    });
  }

  engine::Sprite shadowLook;
  if (art_) shadowLook = art_->GetSprite("ball/shadow");
  ballShadow = [shadowLook](engine::GameObject& o) {
    o.SetName("Shadow");
    if (shadowLook) o.AddComponent<engine::SpriteRenderer>(shadowLook).sortingOrder = -1;
  };
  // The renderer starts without a picture. The pictures are in iceCoverSprites, where n layers sit
  // at index n - 1: three layers use ice/3 at index 2. That list is empty without art, so its size
  // must be checked before indexing.
  iceCover = [](engine::GameObject& o) {
    o.SetName("IceCover");
    o.AddComponent<engine::SpriteRenderer>();
  };
  if (art_)
    for (int layers = 1; layers <= 4; ++layers) iceCoverSprites.push_back(art_->GetSprite("ice/" + std::to_string(layers)));
}

// The template settles the object's lifetime when it runs. With no frames the object stays for
// PLAIN_EFFECT, 0.5; a sequence that plays once stays for its own Length(); a looping one is not
// scheduled for removal at all.
engine::Template MonoUtils::Effect(const std::string& name, int sortingOrder) const {
  // Painted on the first explosion of its kind, not at level start.
  engine::ArtLibrary* art = art_;
  // The name is captured by value, because the caller's string is often a temporary that is gone
  // long before the template runs.
  return [art, name, sortingOrder](engine::GameObject& o) {
    engine::SpriteSequence sequence;
    if (art) sequence = art->GetSequence(name);
    o.SetName("Effect");
    float life = PLAIN_EFFECT;
    if (!sequence.frames.empty()) {
      o.AddComponent<engine::SequenceSprite>(sequence).sortingOrder = sortingOrder;
      if (!sequence.loop) life = sequence.Length();
    }
    // A looping effect stays until its owner removes it.
    if (sequence.frames.empty() || !sequence.loop) o.GetScene().Destroy(o, life);
  };
}

void MonoUtils::MakeEffects() {
  sphereExplosion = Effect("fx/colorburst");
  for (int c = 0; c < NORMAL_COLOURS; ++c) colourExplosions.push_back(Effect("fx/explode/" + std::to_string(c)));
  bombExplosion = Effect("fx/bomb");
  hiddenExplosion = Effect("fx/reveal");
  colorExplosion = Effect("fx/colorburst");
  ghostExplosion = Effect("fx/ghost");
  bomtime = Effect("fx/timebomb");
  // Index left plays the sequence numbered left + 1: breakIceFx[0] is fx/icebreak/1 and
  // breakIceFx[3] is fx/icebreak/4.
  for (int left = 0; left < 4; ++left) breakIceFx.push_back(Effect("fx/icebreak/" + std::to_string(left + 1)));
  // Unlike the explosions, this look is fetched now and copied into the template. The optional
  // stays empty without art, and the bomb is then made without a BallSprite.
  std::optional<engine::BallLook> bombLook;
  if (art_) bombLook = art_->Ball(SphereKind::Bomb, 0);
  rainBomb = [bombLook](engine::GameObject& o) {
    o.SetName("RainBomb");
    o.AddComponent<FallingBomb>();
    if (bombLook) o.AddComponent<engine::BallSprite>(*bombLook);
  };

  engine::Sprite coinLook;
  if (art_) coinLook = art_->GetSprite("icon/coin");
  coin = [coinLook](engine::GameObject& o) {
    o.SetName("Coin");
    o.AddComponent<Coin>();
    if (coinLook) o.AddComponent<engine::SpriteRenderer>(coinLook).sortingOrder = FLIGHT_SORTING;
  };
  // The spark is painted with the first bonus, not at level start.
  engine::ArtLibrary* art = art_;
  scoreSprite = [art](engine::GameObject& o) {
    o.SetName("ScoreSprite");
    o.AddComponent<engine::DestroyOnArrival>();
    if (art) o.AddComponent<engine::SpriteRenderer>(art->GetSprite("praise/spark")).sortingOrder = FLIGHT_SORTING;
  };
  bonusText = [](engine::GameObject& o) {
    o.SetName("BonusText");
    o.AddComponent<BonusText>();
  };
  SetLevelItems(1);

  engine::SpriteSequence smoke;
  if (art_) smoke = art_->GetSequence("fx/smoke");
  holeSmoke = [smoke](engine::GameObject& o) {
    o.SetName("HoleSmoke");
    if (!smoke.frames.empty()) {
      // The captured sequence is const inside the lambda, so the flag is set on a copy. Looping is
      // forced on, whatever the art's own setting.
      engine::SpriteSequence looped = smoke;
      looped.loop = true;
      o.AddComponent<engine::SequenceSprite>(looped, false);
    }
  };
}

engine::Sprite MonoUtils::HoleSprite(int picture) const {
  // The valid range is 0 to HOLE_PICTURES - 1, so 19 is the last; any other number gives an empty
  // sprite without asking the art.
  if (!art_ || picture < 0 || picture >= HOLE_PICTURES) return {};
  return art_->GetSprite("hole/" + std::to_string(picture));
}

// colour is an index into sphereMaterials, so the two values after the normal colours show the
// black and the hidden look. Without art that list is empty and nothing happens. Only the picture
// changes; the sphere's type and colorIndex stay as they are.
void MonoUtils::ShowColour(Sphere& sphere, int colour) {
  auto* look = sphere.GetComponent<engine::BallSprite>();
  if (look && colour >= 0 && colour < static_cast<int>(sphereMaterials.size()))
    look->SetLook(sphereMaterials[static_cast<std::size_t>(colour)]);
}

// The animation runs on an object of its own, made at the hole from the ball's look, position and
// scale at the time of the call, and removed after LENGTH. Call it while the ball still has its
// BallSprite and its place on the path.
void MonoUtils::ShowSwallow(const Sphere& ball, const glm::vec3& hole) {
  const auto* look = ball.GetComponent<engine::BallSprite>();
  if (!art_ || !look) return;
  const glm::vec3 from = ball.Object().Position();
  engine::GameObject& swallow = GetScene().CreateObject("Swallow");
  swallow.SetPosition({hole.x, hole.y, SWALLOW_Z});
  swallow.AddComponent<engine::SwallowSprite>(look->Look(), glm::vec2(from.x, from.y), glm::vec2(hole.x, hole.y),
                                              ball.Object().LossyScale().x);
  GetScene().Destroy(swallow, engine::SwallowSprite::LENGTH);
}

// Changes the level in place, so pathNodes, backdrop and paths must be filled before the call.
// Call it once per level: a second call would wrap the holder again and add another path picture.
// Without art the level keeps what it had.
void MonoUtils::DressLevel(Attacks& level) {
  if (!art_) return;
  std::string theme = level.backdrop;
  if (!art_->HasSprite("backdrop/" + theme)) {
    spdlog::warn("{}: backdrop: there is no theme '{}'; showing '{}'", level.name, theme, DEFAULT_BACKDROP);
    theme = DEFAULT_BACKDROP;
  }
  const engine::Sprite backdrop = art_->GetSprite("backdrop/" + theme);
  level.quad = [backdrop](engine::GameObject& o) {
    o.SetTag(Tags::BACKDROP);
    o.AddComponent<engine::SpriteRenderer>(backdrop);
    o.AddComponent<BackdropFit>().paintedSize = engine::ArtLibrary::PlayField().Size();
  };
  level.quadPosition = {0, 0, BACKDROP_Z};

  // Both chains set the level up; the picture of the paths is painted once, wide enough
  // for the screen it starts on (a tablet shows more at the sides than the design field).
  const glm::vec2 visible = BackdropFit::VisibleField();
  const engine::Rect designField = engine::ArtLibrary::PlayField();
  // The area is never smaller than the design field. Its width stops at MAX_PATH_PAINT_WIDTH, so a
  // visible width of 9 is painted as 6.4, while the height has no upper limit. std::clamp requires
  // the design width to be no more than that maximum.
  const engine::Rect area = engine::Rect::FromCenter(
      {0, 0}, {std::clamp(visible.x, designField.Size().x, MAX_PATH_PAINT_WIDTH), std::max(visible.y, designField.Size().y)});
  std::vector<std::vector<glm::vec2>> lines;
  for (const auto& nodes : level.pathNodes) {
    std::vector<glm::vec2> line;
    for (const glm::vec3& p : Paths::Smooth(nodes)) line.emplace_back(p.x, p.y);
    lines.push_back(std::move(line));
  }
  // A template may be copied, and the shared pointer lets the copies use one picture: the first to
  // run paints it and later ones reuse it. Held by value, it would be const inside the lambda and
  // separate in each copy.
  auto painted = std::make_shared<std::optional<engine::Sprite>>();
  // Saved before level.paths is overwritten, so that the new template can run the old holder first
  // and then add the picture. It may be empty, hence the test inside.
  const engine::Template holder = level.paths;
  level.paths = [holder, painted, lines = std::move(lines), theme, area](engine::GameObject& o) {
    if (holder) holder(o);
    if (!*painted) *painted = engine::ArtLibrary::PaintPath(lines, theme, area);
    o.AddComponent<engine::SpriteRenderer>(**painted);
  };
  level.pathsPosition = {0, 0, PATH_Z};
}
