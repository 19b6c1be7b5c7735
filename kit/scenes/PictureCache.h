#pragma once
// Pictures from addresses (friends' avatars), downloaded over HTTP and kept on the device.
// Every cached file lies in one folder (the data folder's "pictures"), named by a hash of
// the address and a known picture extension, so no address (with "..", an absolute path,
// a query or odd characters) can name a file elsewhere. Downloads are capped in size, the
// folder is kept under a total size by removing its oldest files, and bytes that do not
// decode as a picture are neither handed on nor stored.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

class PictureCache {
 public:
  // The decoded picture; null when none could be had.
  using Callback = std::function<void(engine::ImagePtr)>;

  static constexpr std::size_t MAX_DOWNLOAD_BYTES = 1024 * 1024;
  static constexpr std::uintmax_t MAX_FOLDER_BYTES = 16 * 1024 * 1024;
  static constexpr int MAX_SIDE = 1024;
  static constexpr std::string_view FOLDER_NAME = "pictures";

  // The cache folder; empty (the default) keeps nothing on the device.
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& Folder();

  // hash of the address + "." + its picture extension (png, jpg, jpeg, gif, bmp; "img"
  // for anything else).
  static std::string FileName(std::string_view url);
  // The address' file in the cache folder; empty when there is no folder.
  static std::filesystem::path GetLocalPath(std::string_view url);
  static bool IsCacheExists(std::string_view url);
  // Decodes the file into `callback` and returns true; false (callback not called) when
  // the file is missing, too large or not a picture.
  static bool LoadFromLocal(const Callback& callback, const std::filesystem::path& localPath);
  // With `useCached`, the cached copy when it loads; otherwise a download (stored on
  // success), falling back to the cached copy. Start it on the component that waits.
  static engine::Routine LoadPicture(std::string url, Callback callback, bool useCached);
  // Downloads and stores; `result` hears whether that worked.
  static engine::Routine CachePicture(std::string url, std::function<void(bool)> result);
  // The whole picture, `width` x `height` pixels at 100 pixels per unit, pivot centred.
  static engine::Sprite CreateSprite(engine::ImagePtr texture, int width, int height);

 private:
  static bool Store(std::string_view url, std::span<const std::uint8_t> bytes);
  static void KeepFolderSmall(const std::filesystem::path& keep);
};
