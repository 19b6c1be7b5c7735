#pragma once
// The art gallery: every picture of the art library on labelled pages, animated where it
// moves (balls rolling, effects replaying, rigs cycling through their animations, the time
// bomb counting down, the hole's moods changing, pick-up tokens bobbing), one page per boss
// creature with every clip playing at once and the creature under its emptying health
// bar, a page of the boss projectiles, laser, hit bursts and bars, a page of the obstacles
// with the turret (turning and firing), the launcher, the sentry and the swap buttons
// (pressed in turn), then one page per
// backdrop showing a level's look (path, rolling chain with its pusher, trace marker, hole
// swallowing a ball now and then, and cannon).
//
// Pages turn every GalleryPager::PAGE_SECONDS (3 s) and wrap; at 60 steps per second page
// k is on screen from step GalleryFirstStep(k) for 180 steps, so `--frames` picks the page
// a screenshot shows (GalleryFirstStep(k) + 90 is the middle of page k). The whole page
// width stays in view on screens narrower than the design's. Labels are drawn when the
// painter has a text engine.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ArtLibrary;
class Scene;
}  // namespace engine

namespace app {

// Fills `scene` with a camera and the pages. `art` must outlive the scene.
void BuildGallery(engine::Scene& scene, engine::ArtLibrary& art);
// The pages' titles, in order.
const std::vector<std::string>& GalleryPageTitles();
std::int64_t GalleryFirstStep(int page);

}  // namespace app
