#pragma once
// The gallery's page of the game's own adverts: the banner strip at its true size over
// the interstitial card and the rewarded card side by side, each card in a frame that
// stands for the screen it darkens, drawn smaller. The rewarded card counts down while its
// page is on screen, so a screenshot shows it mid-count.
namespace engine {
class ArtLibrary;
class GameObject;
}  // namespace engine

namespace app {

// Lays the adverts out on a canvas under `page`, below its title.
void BuildAdvertsPage(engine::GameObject& page, engine::ArtLibrary& art);

}  // namespace app
