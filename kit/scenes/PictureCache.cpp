/*
 * Fetches pictures by address and keeps them as files in one folder. LoadPicture tries the cached
 * file if asked to, then downloads, decodes, stores and hands over the image, and turns to the
 * cached file again when that fails. CachePicture downloads and stores without handing over an
 * image. Both write through Store, which is reached only with bytes that decoded and which trims
 * the folder afterwards. SetFolder must come first for anything to be cached; with an empty folder
 * path, loading still works from the network.
 */
#include "kit/scenes/PictureCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpUrl.h"
#include "engine/render/ImageDecode.h"

namespace {

// A static inside the function is built on first use, so the order in which other statics are
// initialised does not matter.
std::filesystem::path& CacheFolder() {
  static std::filesystem::path folder;
  return folder;
}

// FNV-1a: stable across builds and platforms, unlike std::hash.
std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The extension of the last segment of the address' path, lower case.
std::string PathExtension(std::string_view url) {
  const std::size_t scheme = url.find("://");
  std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
  // The query and fragment go first, since they may hold slashes and dots: "/a/Pic.PNG?v=1.2"
  // leaves "/a/Pic.PNG", which gives "png".
  rest = rest.substr(0, rest.find_first_of("?#"));
  const std::size_t slash = rest.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot + 1));
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

std::optional<std::vector<std::uint8_t>> ReadCapped(const std::filesystem::path& path, std::size_t cap) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (failed || size > cap) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken counts as unreadable, not as a shorter picture.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
  return bytes;
}

engine::HttpOptions PictureLimits() {
  engine::HttpOptions options;
  options.maxBodyBytes = PictureCache::MAX_DOWNLOAD_BYTES;
  return options;
}

}  // namespace

void PictureCache::SetFolder(std::filesystem::path folder) { CacheFolder() = std::move(folder); }

const std::filesystem::path& PictureCache::Folder() { return CacheFolder(); }

std::string PictureCache::FileName(std::string_view url) {
  static constexpr std::array<std::string_view, 5> KNOWN = {"png", "jpg", "jpeg", "gif", "bmp"};
  const std::string extension = PathExtension(url);
  const bool known = std::find(KNOWN.begin(), KNOWN.end(), extension) != KNOWN.end();
  // The hash covers the whole address, query included, so two queries give two files. The name is
  // 16 hex digits plus a listed extension or "img"; no other text from the address gets into the
  // path.
  return fmt::format("{:016x}.{}", Fnv1a(url), known ? extension : "img");
}

std::filesystem::path PictureCache::GetLocalPath(std::string_view url) {
  if (Folder().empty()) return {};
  return Folder() / FileName(url);
}

bool PictureCache::IsCacheExists(std::string_view url) {
  const std::filesystem::path path = GetLocalPath(url);
  std::error_code failed;
  return !path.empty() && std::filesystem::is_regular_file(path, failed);
}

// The callback runs only on success, so after false the caller is still free to try another source
// or report failure.
bool PictureCache::LoadFromLocal(const Callback& callback, const std::filesystem::path& localPath) {
  if (localPath.empty()) return false;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadCapped(localPath, MAX_DOWNLOAD_BYTES);
  if (!bytes) return false;
  std::string problem;
  std::optional<engine::Image> image = engine::DecodeImage(*bytes, MAX_SIDE, problem);
  if (!image) {
    spdlog::warn("The cached picture {} is unusable ({}); it is removed", localPath.filename().string(), problem);
    std::error_code ignored;
    std::filesystem::remove(localPath, ignored);
    return false;
  }
  if (callback) callback(std::make_shared<const engine::Image>(std::move(*image)));
  return true;
}

// The address and callback are taken by value because the coroutine goes on after the caller's own
// arguments may be gone.
engine::Routine PictureCache::LoadPicture(std::string url, Callback callback, bool useCached) {
  if (useCached && LoadFromLocal(callback, GetLocalPath(url))) co_return;
  engine::HttpClient client;
  engine::HttpRequest request = client.Get(url, PictureLimits());
  // Each check of the condition also polls the client. The captured references stay valid, as
  // client and request live in the coroutine's frame.
  co_await engine::WaitUntil([&] {
    client.Poll();
    return request.IsDone();
  });
  const engine::HttpResult& result = request.Result();
  if (result.Ok()) {
    std::string problem;
    if (std::optional<engine::Image> image = engine::DecodeImage(result.body, MAX_SIDE, problem)) {
      // Store's answer is ignored here: a failed write must not keep the downloaded picture from
      // the caller.
      Store(url, result.body);
      if (callback) callback(std::make_shared<const engine::Image>(std::move(*image)));
      co_return;
    }
    spdlog::warn("The picture at {} is refused: {}", engine::LoggableUrl(url), problem);
  } else {
    spdlog::warn("The picture at {} could not be downloaded: {}", engine::LoggableUrl(url), result.message);
  }
  // The cached file is tried here even when useCached was false, as an older picture beats none. A
  // null image tells the callback that both sources failed.
  if (!LoadFromLocal(callback, GetLocalPath(url)) && callback) callback(nullptr);
}

engine::Routine PictureCache::CachePicture(std::string url, std::function<void(bool)> result) {
  engine::HttpClient client;
  engine::HttpRequest request = client.Get(url, PictureLimits());
  co_await engine::WaitUntil([&] {
    client.Poll();
    return request.IsDone();
  });
  bool stored = false;
  if (request.Result().Ok()) {
    std::string problem;
    // Decoding serves only as a check here, and its image is dropped. The answer is also false
    // when the bytes are good but could not be written.
    stored = engine::DecodeImage(request.Result().body, MAX_SIDE, problem) && Store(url, request.Result().body);
  }
  if (result) result(stored);
}

engine::Sprite PictureCache::CreateSprite(engine::ImagePtr texture, int width, int height) {
  engine::Sprite sprite;
  sprite.image = std::move(texture);
  // One unit is 100 pixels, so a width of 250 becomes 2.5. The size comes from the arguments, not
  // from the image.
  sprite.size = {width / 100.0f, height / 100.0f};
  return sprite;
}

bool PictureCache::Store(std::string_view url, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path path = GetLocalPath(url);
  if (path.empty()) return false;
  std::error_code failed;
  std::filesystem::create_directories(Folder(), failed);
  // The bytes go to a ".part" file that is renamed once complete, so an interrupted write never
  // leaves half a picture under the final name.
  std::filesystem::path partial = path;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches errors that appear only then,
    // such as a full disk.
    out.close();
    if (!out) {
      spdlog::warn("A picture could not be written to the cache folder {}", Folder().string());
      std::filesystem::remove(partial, failed);
      return false;
    }
  }
  std::filesystem::rename(partial, path, failed);
  if (failed) {
    std::filesystem::remove(partial, failed);
    return false;
  }
  KeepFolderSmall(path);
  return true;
}

void PictureCache::KeepFolderSmall(const std::filesystem::path& keep) {
  struct Entry {
    std::filesystem::path path;
    std::filesystem::file_time_type time;
    std::uintmax_t size;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code failed;
  for (const auto& item : std::filesystem::directory_iterator(Folder(), failed)) {
    if (!item.is_regular_file(failed)) continue;
    const std::uintmax_t size = item.file_size(failed);
    if (failed) continue;
    entries.push_back({item.path(), item.last_write_time(failed), size});
    total += size;
  }
  // Oldest first, by the time of writing; reading a cached picture does not renew it.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  for (const Entry& entry : entries) {
    if (total <= MAX_FOLDER_BYTES) break;
    // The picture just stored is never removed, even if the folder stays above the limit.
    if (entry.path == keep) continue;
    if (std::filesystem::remove(entry.path, failed)) total -= entry.size;
  }
}
