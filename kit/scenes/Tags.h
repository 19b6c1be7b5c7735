#pragma once
// The object tags the game sets and compares, one name each. The strings are the game's own
// (several are Vietnamese, see docs/glossary.md) and stay as they are. They live here, in
// the lowest folder that compares a tag.
namespace Tags {

// Scenes
inline constexpr const char* GAME_CONTROLLER = "GameController";  // the object holding a scene's controller

// The play field
inline constexpr const char* BALL = "Sphere";          // every ball: chain balls, shots, pushers
inline constexpr const char* BACKDROP = "Quad";        // the level's backdrop, replaced at each level start
inline constexpr const char* PATH_HOLDER = "Paths";    // the level's paths, replaced at each level start
inline constexpr const char* ITEM = "Item";            // a dropped item; a shot ends on it and it does its task
inline constexpr const char* BOMB_ITEM = "ItemBoomb";  // a bomb item: the shooter loads a thunder ball (spelling kept)
inline constexpr const char* TIME_PICKUP = "BallTime";  // a time pickup: the countdown gains 1 to 4 s
inline constexpr const char* OBSTACLE = "vatcan";       // an obstacle ("vật cản"): a shot blows it up
inline constexpr const char* BREAKABLE = "BallThuong";  // a plain destructible object ("thường" = ordinary)
inline constexpr const char* ICE_BOMB_FUSE = "Fire";    // the ice bomb's fuse: a shot puts it out and flies on

// What bosses and scene objects throw at the cannon and the chain
inline constexpr const char* CANNON = "Cannon";         // the cannon's body, which boss shots hit
inline constexpr const char* CANNON_FREEZER = "Ball";   // blocks the cannon for 1 s and slows its shots
inline constexpr const char* CANNON_BLOCKER = "Ball1";  // blocks the cannon for 2.5 s; a shot ends on it
inline constexpr const char* CANNON_LASER = "BallLaser";  // blocks the cannon for 4 s; it cries
inline constexpr const char* FREEZING_SHOT = "Bullet";  // freezes a chain ball (or thickens its ice)
inline constexpr const char* FREEZE_THUNDER = "thunder";  // freezes like FREEZING_SHOT
inline constexpr const char* DARKEN_THUNDER = "thunder1";  // turns a chain ball black
inline constexpr const char* HIDE_THUNDER = "thunder2";    // hides a chain ball's colour
inline constexpr const char* SHADE_THUNDER = "thunder3";   // turns a chain ball black or hides it, at random
inline constexpr const char* MAYBE_SHADE_THUNDER = "thunder4";  // as SHADE_THUNDER, on one touch in two
inline constexpr const char* RECOLOUR_THUNDER = "thunder5";     // gives a chain ball another colour
inline constexpr const char* THAWER = "xoabang";  // takes a layer of ice off a chain ball ("xoá băng")
inline constexpr const char* HAMMER = "bua";      // smashes a chain ball ("búa")

}  // namespace Tags
