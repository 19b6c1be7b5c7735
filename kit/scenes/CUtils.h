#pragma once
// The game's shared helpers: scene loading, the local clock, the weighted random pick, the
// pointer-over-interface test, small geometry and text helpers, version texts, timed
// actions, the advert pacing gates and the store page.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class BaseController;

class CUtils {
 public:
  // Opens an outside link; true when the platform took it.
  using LinkOpener = std::function<bool(const std::string& url)>;

  static constexpr std::string_view ENTER_SCENE_PREFIX = "numof_enter_scene_";
  static constexpr std::string_view ANDROID_VERSION_KEY = "android_version";
  static constexpr std::string_view IOS_VERSION_KEY = "ios_version";
  static constexpr std::string_view DEFAULT_VERSION = "1.0";
  static constexpr std::string_view ACTION_TIME_SUFFIX = "_time";
  static constexpr std::string_view RATE_GAME_KEY = "rate_game";
  static constexpr std::string_view BANNER_TIME_TO_SHOW = "BANNER_TIME_TO_SHOW";
  static constexpr std::string_view INISITIAL_TIME_TO_SHOW = "INISITIAL_TIME_TO_SHOW";
  static constexpr double BANNER_PERIOD = 10;
  static constexpr std::string_view LIKE_PAGE_PREFIX = "like_page_";

  // Scenes (through the SceneLoader). With the fader the screen fades out first; without
  // one, or with no fader in the game, the scene loads at the end of this frame.
  static void LoadScene(int sceneIndex, bool useScreenFader);
  static void ReloadScene(bool useScreenFader);
  static void DoLoadScene(int sceneIndex);
  // "numof_enter_scene_" + name.
  static int IncreaseNumofEnterScene(std::string_view sceneName);
  static int GetNumofEnterScene(std::string_view sceneName);
  static void SetNumofEnterScene(std::string_view sceneName, int count);
  // The BaseController on the object tagged Tags::GAME_CONTROLLER; null when there is none.
  static BaseController* GetGameController(const engine::Scene& scene);

  // Seconds since 1970-01-01 00:00 of the device's local clock.
  static double GetCurrentTime();
  static double GetCurrentTimeInDays();
  static double GetCurrentTimeInMills();

  // The index picked with chances in proportion to the weights (they need not sum to 1),
  // drawn from engine::Random; -1 for an empty list.
  static int ChooseRandomWithProbs(std::span<const float> probs);
  // The same with the uniform number in [0, 1] given.
  static int ChooseRandomWithProbs(std::span<const float> probs, float random01);

  // An interface element lies under the current pointer position.
  static bool IsPointerOverUIObject(engine::Scene& scene);
  // Beyond the interface camera's width or height plus `margin` (world units, camera
  // centred on the origin).
  static bool IsOutOfScreen(const glm::vec3& position, float margin);
  // The midpoint of begin and end, moved by `delta` along the left-hand normal of end - begin.
  static glm::vec3 GetMiddlePoint(const glm::vec3& begin, const glm::vec3& end, float delta);
  static bool EqualVector3(const glm::vec3& a, const glm::vec3& b);
  static std::vector<engine::GameObject*> GetChildren(const engine::GameObject& parent);
  static std::vector<engine::GameObject*> GetActiveChildren(const engine::GameObject& parent);

  // The text of the file; nothing when it cannot be read.
  static std::optional<std::string> ReadFileContent(const std::filesystem::path& path);
  // "\r\n" and "\r" become "\n", then the text is split at "\n".
  static std::vector<std::string> SeparateLines(std::string_view lines);
  static std::string BuildStringFromCollection(const std::vector<int>& values, char split);
  static std::string BuildStringFromCollection(const std::vector<std::string>& values, char split);
  // Split at `split`; a part that is not a whole number reads 0.
  static std::vector<int> BuildListFromString(std::string_view values, char split);

  static void SetAndroidVersion(std::string_view version);
  static std::string GetAndroidVersion();
  static void SetIOSVersion(std::string_view version);
  static std::string GetIOSVersion();

  // Timed actions, kept under action + "_time" as local seconds.
  // Stored: true when at least `time` whole seconds have passed since it. Not stored:
  // `availableFirstTime`, and when that is false the waiting period starts now.
  static bool IsActionAvailable(std::string_view action, int time, bool availableFirstTime = true);
  static void SetActionTime(std::string_view action);
  static double GetActionTime(std::string_view action);
  // 0 when the action was never stored.
  static double GetActionDeltaTime(std::string_view action);

  // Advert pacing. A gate opens when nothing was stored yet or at least its period has
  // passed since the stored time, and then stores now: banners every BANNER_PERIOD
  // seconds, interstitials every AdvertOutlet's AdPeriod() (closed with no advert service).
  static bool enoughTimeToShowBannerAds();
  static bool enoughTimeToShowInisitialsAds();
  // The banner when its gate opens; hiding the current one, if any.
  static void ShowBannerAd();
  static void CloseBannerAd();
  // Raises JobWorker's onShowFixedBanner when it is set.
  static void ShowFixedBannerAd();

  // The store page. RateGame raises JobWorker's onLink2Store, opens the page and
  // remembers the answer (which ends the map's rate prompts), whether the page opened or not.
  static bool IsGameRated();
  static void SetRateGame();
  static void RateGame();
  // False (with a message) when no page is set or the platform refused the link.
  static bool OpenStore();
  static bool OpenStore(std::string_view id);
  static void SetStorePage(std::string url);
  static const std::string& StorePage();
  // The game's page on the social network. LikeFacebookPage opens it and remembers the
  // visit under "like_page_" + its id; with no page set it only says so.
  static void SetSocialPage(std::string id, std::string url);
  static const std::string& SocialPageId();
  static bool LikeFacebookPage();
  static void SetLikeFbPage(std::string_view id);
  static bool IsLikedFbPage(std::string_view id);
  // The platform's link opener (SDL_OpenURL) unless another is installed; null restores it.
  static void SetLinkOpener(LinkOpener opener);
  static bool OpenLink(const std::string& url);
};
