/*
 * Static helpers the scenes share: scene changes, weighted picks, small geometry, text splitting,
 * timed actions, advert pacing and links. What must outlast a run goes through CPlayerPrefs, under
 * keys joined from a fixed part and a name. The link opener, store address and social page are
 * function-local statics that last only for the run, so they have to be set before the calls that
 * open pages. Scene changes go through ScreenFader when it is wanted and present, otherwise
 * straight to SceneLoader.
 */
#include "kit/scenes/CUtils.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <fstream>
#include <glm/geometric.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/ui/UiHitTest.h"
#include "kit/outlets/AdvertOutlet.h"
#include "kit/outlets/UiCameraOutlet.h"
#include "kit/scenes/BaseController.h"
#include "kit/scenes/JobWorker.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/scenes/ScreenFader.h"
#include "kit/scenes/Tags.h"
#include "kit/store/CPlayerPrefs.h"

namespace {

std::string Key(std::string_view prefix, std::string_view name) {
  std::string key(prefix);
  key += name;
  return key;
}

// The action's name comes first and the fixed part last, the reverse of the other joined keys.
std::string ActionKey(std::string_view action) { return Key(action, CUtils::ACTION_TIME_SUFFIX); }

// The gate shared by banners and interstitials.
bool EnoughTimeSince(std::string_view key, double period) {
  const double last = CPlayerPrefs::GetDouble(key, 0);
  const double now = CUtils::GetCurrentTime();
  // Nothing stored reads as 0 and passes. With a period of 60, a call 59 seconds after the last
  // pass is refused and one at 60 passes.
  if (last > 0 && now - last < period) return false;
  // Only a pass stores the time, so frequent refused calls do not put off the next one.
  CPlayerPrefs::SetDouble(key, now);
  return true;
}

bool SdlOpenLink(const std::string& url) {
  // SDL returns 0 when the request was accepted, which does not prove that a page appeared.
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  spdlog::warn("Could not open {}: {}", url, SDL_GetError());
  return false;
}

CUtils::LinkOpener& Opener() {
  // Starts as the SDL opener, so links work before SetLinkOpener is called.
  static CUtils::LinkOpener opener = SdlOpenLink;
  return opener;
}

std::string& StorePageUrl() {
  static std::string url;
  return url;
}

struct SocialPage {
  std::string id;
  std::string url;
};

SocialPage& GameSocialPage() {
  static SocialPage page;
  return page;
}

// Puts the separator between values only: 1, 2, 3 with ',' gives "1,2,3". No values give an empty
// string, which BuildListFromString turns back into an empty list.
template <class T>
std::string Join(const std::vector<T>& values, char split) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out << split;
    out << values[i];
  }
  return out.str();
}

}  // namespace

// ---- scenes ----

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
  ScreenFader* fader = ScreenFader::instance.Get();
  if (useScreenFader && fader)
    fader->GotoScene(sceneIndex);
  else
    DoLoadScene(sceneIndex);
}

void CUtils::ReloadScene(bool useScreenFader) {
  const SceneLoader* loader = SceneLoader::instance.Get();
  // A negative scene number means that none has been loaded yet.
  if (!loader || loader->CurrentScene() < 0) {
    spdlog::error("No scene is loaded, so none can be reloaded");
    return;
  }
  LoadScene(loader->CurrentScene(), useScreenFader);
}

void CUtils::DoLoadScene(int sceneIndex) {
  if (SceneLoader* loader = SceneLoader::instance.Get())
    loader->Load(sceneIndex);
  else
    spdlog::error("Nothing loads scenes here; scene {} was not loaded", sceneIndex);
}

// Reads, adds one and writes back through the store, so the count carries on across runs; the
// first entry returns 1.
int CUtils::IncreaseNumofEnterScene(std::string_view sceneName) {
  const int count = GetNumofEnterScene(sceneName) + 1;
  SetNumofEnterScene(sceneName, count);
  return count;
}

int CUtils::GetNumofEnterScene(std::string_view sceneName) {
  return CPlayerPrefs::GetInt(Key(ENTER_SCENE_PREFIX, sceneName), 0);
}

void CUtils::SetNumofEnterScene(std::string_view sceneName, int count) {
  CPlayerPrefs::SetInt(Key(ENTER_SCENE_PREFIX, sceneName), count);
}

// Null both when no object carries the tag and when the tagged object has no BaseController.
BaseController* CUtils::GetGameController(const engine::Scene& scene) {
  engine::GameObject* holder = scene.FindWithTag(Tags::GAME_CONTROLLER);
  return holder ? holder->GetComponent<BaseController>() : nullptr;
}

// ---- time ----

double CUtils::GetCurrentTime() { return engine::WallClock::Now(); }
double CUtils::GetCurrentTimeInDays() { return GetCurrentTime() / 86400.0; }
double CUtils::GetCurrentTimeInMills() { return GetCurrentTime() * 1000.0; }

// ---- random pick ----

int CUtils::ChooseRandomWithProbs(std::span<const float> probs) {
  return ChooseRandomWithProbs(probs, engine::Random::Value());
}

// Picks an index with a chance proportional to its weight; the weights need not add up to 1. An
// empty list gives -1, so callers must check before indexing.
int CUtils::ChooseRandomWithProbs(std::span<const float> probs, float random01) {
  if (probs.empty()) return -1;
  float sum = 0;
  for (float p : probs) sum += p;
  float r = random01 * sum;
  for (std::size_t i = 0; i < probs.size(); ++i) {
    // Weights 1 and 3 with random01 = 0.5 give r = 2: not below 1, so r drops to 1, which is below
    // 3, and index 1 is picked.
    if (r < probs[i]) return static_cast<int>(i);
    r -= probs[i];
  }
  // Reached when random01 is 1, when all weights are 0 or when rounding leaves a remainder; the
  // last index is the answer.
  return static_cast<int>(probs.size()) - 1;
}

// ---- pointer and geometry ----

bool CUtils::IsPointerOverUIObject(engine::Scene& scene) {
  return engine::UiHitTest::IsPointerOverUI(scene, engine::Input::PointerPosition());
}

bool CUtils::IsOutOfScreen(const glm::vec3& position, float margin) {
  const UiCameraView view = UiCameraOutlet::CurrentView();
  // The half-extents are measured from the world origin, and a point exactly on the widened edge
  // still counts as inside.
  return std::abs(position.x) > view.width + margin || std::abs(position.y) > view.height + margin;
}

glm::vec3 CUtils::GetMiddlePoint(const glm::vec3& begin, const glm::vec3& end, float delta) {
  const glm::vec3 d = end - begin;
  // The direction turned a quarter turn to the left in the xy plane. From (0, 0) to (4, 0) with
  // delta 1 the result is (2, 1); a negative delta goes to the other side.
  glm::vec3 normal(-d.y, d.x, 0);
  const float length = glm::length(normal);
  // Equal points have no direction: the midpoint stays where it is.
  if (length > 0) normal /= length;
  return (begin + end) * 0.5f + normal * delta;
}

bool CUtils::EqualVector3(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  // Compares the squared distance, so points up to about 0.0003 apart count as equal.
  return glm::dot(d, d) <= 0.0000001f;
}

// Returns a separate list, so the caller may add or remove children while walking it. Children
// already marked destroyed are left out.
std::vector<engine::GameObject*> CUtils::GetChildren(const engine::GameObject& parent) {
  std::vector<engine::GameObject*> children;
  for (engine::GameObject* child : parent.Children())
    if (!child->IsDestroyed()) children.push_back(child);
  return children;
}

std::vector<engine::GameObject*> CUtils::GetActiveChildren(const engine::GameObject& parent) {
  std::vector<engine::GameObject*> children;
  for (engine::GameObject* child : parent.Children())
    if (!child->IsDestroyed() && child->ActiveSelf()) children.push_back(child);
  return children;
}

// ---- text ----

std::optional<std::string> CUtils::ReadFileContent(const std::filesystem::path& path) {
  // Binary mode keeps the file's line endings as they are; SeparateLines handles the different
  // kinds.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit on text, not on in, so it yields an empty string and not
  // nullopt.
  if (in.bad()) return std::nullopt;
  return text.str();
}

// First turns "\r\n" and a lone "\r" into "\n", then cuts at each "\n". Empty lines are kept:
// "a\r\nb\r" gives "a", "b" and an empty string, and empty input gives one empty string.
std::vector<std::string> CUtils::SeparateLines(std::string_view lines) {
  std::string joined;
  joined.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == '\r') {
      joined += '\n';
      // Skips the second half of a "\r\n" pair, which would otherwise count as an extra empty
      // line.
      if (i + 1 < lines.size() && lines[i + 1] == '\n') ++i;
    } else {
      joined += lines[i];
    }
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = joined.find('\n'); at != std::string::npos; at = joined.find('\n', start)) {
    parts.push_back(joined.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(joined.substr(start));
  return parts;
}

std::string CUtils::BuildStringFromCollection(const std::vector<int>& values, char split) {
  return Join(values, split);
}

std::string CUtils::BuildStringFromCollection(const std::vector<std::string>& values, char split) {
  return Join(values, split);
}

// Each part keeps its place in the list even when it is no number, so positions still match the
// text: "5,x,,7" split at ',' gives 5, 0, 0, 7.
std::vector<int> CUtils::BuildListFromString(std::string_view values, char split) {
  std::vector<int> list;
  if (values.empty()) return list;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = values.find(split, start);
    const std::string_view part =
        values.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The whole part must be a number that fits an int; "4a", " 4" and an overflowing value all
    // become 0.
    list.push_back(error == std::errc() && end == part.data() + part.size() ? number : 0);
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return list;
}

// ---- versions ----

void CUtils::SetAndroidVersion(std::string_view version) { CPlayerPrefs::SetString(ANDROID_VERSION_KEY, version); }
std::string CUtils::GetAndroidVersion() { return CPlayerPrefs::GetString(ANDROID_VERSION_KEY, DEFAULT_VERSION); }
void CUtils::SetIOSVersion(std::string_view version) { CPlayerPrefs::SetString(IOS_VERSION_KEY, version); }
std::string CUtils::GetIOSVersion() { return CPlayerPrefs::GetString(IOS_VERSION_KEY, DEFAULT_VERSION); }

// ---- timed actions ----

bool CUtils::IsActionAvailable(std::string_view action, int time, bool availableFirstTime) {
  // A true answer stores nothing: the action stays available until SetActionTime restarts the
  // wait.
  const std::string key = ActionKey(action);
  if (CPlayerPrefs::HasKey(key)) {
    // Cut to whole seconds, so 59.9 seconds counts as 59 and does not yet satisfy a time of 60.
    const auto elapsed = static_cast<std::int64_t>(GetCurrentTime() - CPlayerPrefs::GetDouble(key, 0));
    return elapsed >= time;
  }
  if (availableFirstTime) return true;
  // The first question starts the wait; without this the key would stay missing and the answer
  // would be false each time.
  SetActionTime(action);
  return false;
}

void CUtils::SetActionTime(std::string_view action) { CPlayerPrefs::SetDouble(ActionKey(action), GetCurrentTime()); }

double CUtils::GetActionTime(std::string_view action) { return CPlayerPrefs::GetDouble(ActionKey(action), 0); }

double CUtils::GetActionDeltaTime(std::string_view action) {
  const double stored = GetActionTime(action);
  // A stored 0 stands for no time at all; subtracting it would return the whole clock value.
  return stored == 0 ? 0 : GetCurrentTime() - stored;
}

// ---- advert pacing ----

bool CUtils::enoughTimeToShowBannerAds() { return EnoughTimeSince(BANNER_TIME_TO_SHOW, BANNER_PERIOD); }

bool CUtils::enoughTimeToShowInisitialsAds() {
  const AdvertOutlet* adverts = AdvertOutlet::current;
  // The service is checked first, because EnoughTimeSince records a time when it passes and would
  // use up the period with nothing to show.
  return adverts && EnoughTimeSince(INISITIAL_TIME_TO_SHOW, adverts->AdPeriod());
}

void CUtils::ShowBannerAd() {
  AdvertOutlet* adverts = AdvertOutlet::current;
  // The order matters here too: the pacing check writes the time as it passes.
  if (adverts && enoughTimeToShowBannerAds()) adverts->ShowBanner();
}

void CUtils::CloseBannerAd() {
  AdvertOutlet* adverts = AdvertOutlet::current;
  if (adverts && adverts->isHasBanner()) adverts->HideBanner();
}

void CUtils::ShowFixedBannerAd() {
  // Both the worker and its hook are optional; with either missing, nothing happens.
  if (JobWorker* worker = JobWorker::instance.Get())
    if (worker->onShowFixedBanner) worker->onShowFixedBanner();
}

// ---- store page ----

bool CUtils::IsGameRated() { return CPlayerPrefs::GetBool(RATE_GAME_KEY, false); }

void CUtils::SetRateGame() { CPlayerPrefs::SetBool(RATE_GAME_KEY, true); }

void CUtils::RateGame() {
  if (JobWorker* worker = JobWorker::instance.Get())
    if (worker->onLink2Store) worker->onLink2Store();
  // The player has answered: whether a page opens (there may be none in this build, or
  // the platform may refuse it) the map does not ask again.
  OpenStore();
  SetRateGame();
}

bool CUtils::OpenStore() {
  if (StorePageUrl().empty()) {
    spdlog::warn("No store page is set for this build");
    return false;
  }
  return OpenLink(StorePageUrl());
}

// The id is ignored; both overloads open the page given to SetStorePage.
bool CUtils::OpenStore(std::string_view /*id*/) { return OpenStore(); }

void CUtils::SetStorePage(std::string url) { StorePageUrl() = std::move(url); }

const std::string& CUtils::StorePage() { return StorePageUrl(); }

void CUtils::SetSocialPage(std::string id, std::string url) {
  GameSocialPage() = {std::move(id), std::move(url)};
}

const std::string& CUtils::SocialPageId() { return GameSocialPage().id; }

bool CUtils::LikeFacebookPage() {
  const SocialPage& page = GameSocialPage();
  // Both parts are needed: the address to open and the id to record the like under.
  if (page.url.empty() || page.id.empty()) {
    spdlog::warn("No social page is set for this build");
    return false;
  }
  const bool opened = OpenLink(page.url);
  // Recorded whatever OpenLink answered; the return value tells only about the opening.
  SetLikeFbPage(page.id);
  return opened;
}

void CUtils::SetLikeFbPage(std::string_view id) { CPlayerPrefs::SetBool(Key(LIKE_PAGE_PREFIX, id), true); }

bool CUtils::IsLikedFbPage(std::string_view id) { return CPlayerPrefs::GetBool(Key(LIKE_PAGE_PREFIX, id), false); }

// An empty opener restores the SDL one, so OpenLink always has something to call.
void CUtils::SetLinkOpener(LinkOpener opener) { Opener() = opener ? std::move(opener) : LinkOpener(SdlOpenLink); }

bool CUtils::OpenLink(const std::string& url) { return Opener()(url); }
