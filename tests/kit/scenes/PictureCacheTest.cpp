/*
 * Checks the way from a picture's address to a decoded image: the file name made from the address,
 * the download from a local server, the tests a picture must pass before it is stored, and the
 * stored copy that serves when a download fails. Loading runs as a routine on a component, so a
 * test steps the scene until the answer comes. The cache folder is a static setting that the
 * fixture points into its own temporary folder. The last test gives damaged pictures straight to
 * the decoder.
 */
#include "kit/scenes/PictureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/ImageDecode.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using Response = test::HttpTestServer::Response;

// A routine needs a component to run on; this one adds nothing of its own.
class Waiter : public engine::Component {};

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A real PNG of the given size, as bytes.
std::string Png(int width, int height, const engine::testing::TempDir& dir) {
  engine::Image image(width, height, engine::Color::Rgb(0x3366CC));
  const std::filesystem::path file = dir / "made.png";
  EXPECT_TRUE(image.WritePng(file.string()));
  // Each call with the same folder writes over the same file, so the bytes are copied out before
  // the next call.
  return ReadBytes(file);
}

// The result is a view into the text and not a copy, so the text must outlive it; a temporary
// string would leave it dangling after the statement.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class PictureCacheTest : public ::testing::Test {
 protected:
  // A proxy named in the environment could otherwise take the requests meant for the local server.
  // Both spellings are set because programs differ in which one they read.
  static void SetUpTestSuite() {
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
  }
  void SetUp() override { PictureCache::SetFolder(folder()); }
  // The setting is static and would go on naming a temporary folder that is removed along with the
  // fixture.
  void TearDown() override { PictureCache::SetFolder({}); }
  std::filesystem::path folder() const { return data / PictureCache::FOLDER_NAME; }

  // Loads the address through the cache, stepping the scene until the answer comes.
  engine::ImagePtr Load(const std::string& url, bool useCached) {
    // A null picture is a valid answer too, so a separate flag tells it from no answer yet.
    bool answered = false;
    engine::ImagePtr picture;
    engine::StartRoutine(waiter, PictureCache::LoadPicture(url, [&](engine::ImagePtr got) {
                           answered = true;
                           picture = std::move(got);
                         }, useCached));
    // The short sleeps give the transfer time to progress between frames; 2000 of them allow at
    // least ten seconds before the test gives up.
    for (int frame = 0; frame < 2000 && !answered; ++frame) {
      scene.Step();
      if (!answered) std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(answered) << "no answer for " << url;
    return picture;
  }
  // Nothing may have created the folder when no picture was stored. Iterating over a missing
  // folder would throw, so it counts as holding no files.
  std::size_t FilesInCache() const {
    std::error_code ignored;
    if (!std::filesystem::exists(folder(), ignored)) return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder()), {}));
  }

  engine::testing::TempDir data;
  engine::testing::TempDir scratch;
  test::HttpTestServer server;
  engine::Scene scene;
  // Members are initialized in the order of declaration, so this one has to stay below the scene
  // that creates it.
  Waiter& waiter = scene.CreateObject("waiter").AddComponent<Waiter>();
};

TEST_F(PictureCacheTest, EveryAddressNamesAFileInsideTheCacheFolder) {
  // The whole name must match: 16 hex digits, one dot and a listed extension. That leaves no place
  // for a slash, a backslash or a second dot from the address.
  const std::regex safe(R"([0-9a-f]{16}\.(png|jpg|jpeg|gif|bmp|img))");
  struct Case {
    const char* url;
    const char* extension;
  };
  // The extension is taken without the query and the fragment and put in lower case, so
  // "ann.JPG?size=large#top" gives jpg. One that is not in the list, such as sh, becomes img, and
  // so does an address that ends in "..".
  const Case cases[] = {{"https://pics.example/friends/ann.png", "png"},
                        {"https://pics.example/ann.JPG?size=large#top", "jpg"},
                        {"../../etc/passwd", "img"},
                        {"/etc/passwd", "img"},
                        {"https://pics.example/../../../etc/passwd", "img"},
                        {"https://pics.example/a/..", "img"},
                        {"https://pics.example/a%2F..%2F..%2Fb.png", "png"},
                        {"https://pics.example/evil.sh", "img"},
                        {"https://pics.example/name.png/..", "img"},
                        {"C:\\Windows\\win.ini", "img"},
                        {"", "img"},
                        {"https://pics.example/\xff\xfe.gif", "gif"}};
  for (const Case& c : cases) {
    const std::string name = PictureCache::FileName(c.url);
    EXPECT_TRUE(std::regex_match(name, safe)) << c.url << " -> " << name;
    EXPECT_TRUE(name.ends_with(std::string(".") + c.extension)) << c.url << " -> " << name;
    EXPECT_EQ(PictureCache::GetLocalPath(c.url).parent_path(), folder()) << c.url;
  }
  EXPECT_NE(PictureCache::FileName("https://pics.example/a.png"), PictureCache::FileName("https://pics.example/b.png"));
  // The exact name is fixed here because files stored by earlier launches are found by it; another
  // way of forming names would lose them.
  EXPECT_EQ(PictureCache::FileName("https://pics.example/a.png"), "88fc7aaeace55b9e.png")
      << "names stay the same from run to run";
  // Without a folder the path is empty, not a bare file name that would land in the working
  // directory.
  PictureCache::SetFolder({});
  EXPECT_TRUE(PictureCache::GetLocalPath("https://pics.example/a.png").empty());
}

TEST_F(PictureCacheTest, RandomAddressesNeverLeaveTheFolder) {
  // The fixed seed gives the same addresses on each run, so a failure can be repeated.
  engine::Rng rng(99);
  const std::regex safe(R"([0-9a-f]{16}\.(png|jpg|jpeg|gif|bmp|img))");
  const std::string alphabet = "./\\?#%:abcpngPNG\0\xff~ ";
  for (int round = 0; round < 3000; ++round) {
    std::string url;
    for (int i = rng.Range(0, 40); i > 0; --i) url += alphabet[static_cast<std::size_t>(rng.Range(0, int(alphabet.size())))];
    const std::string name = PictureCache::FileName(url);
    ASSERT_TRUE(std::regex_match(name, safe)) << name;
  }
}

TEST_F(PictureCacheTest, ADownloadedPictureIsHandedOnCachedAndUsedWhenTheServerIsGone) {
  server.Route("/ann.png", Response::Body(Png(48, 32, scratch)));
  const std::string url = server.Url("/ann.png");
  engine::ImagePtr picture = Load(url, true);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 48);
  EXPECT_EQ(picture->Height(), 32);
  EXPECT_TRUE(PictureCache::IsCacheExists(url));

  // The same address now answers 404. Passing false asks the server despite the stored copy, which
  // makes the second request; the last load passes true and must leave the count at two.
  server.Route("/ann.png", Response::Body("gone", 404));
  picture = Load(url, false);
  ASSERT_TRUE(picture) << "a failed download falls back to the cached copy";
  EXPECT_EQ(picture->Width(), 48);
  EXPECT_EQ(server.RequestedPaths().size(), 2u);
  ASSERT_TRUE(Load(url, true));
  EXPECT_EQ(server.RequestedPaths().size(), 2u) << "the cached copy comes first when asked";
}

TEST_F(PictureCacheTest, WhatIsNotAUsablePictureIsRefusedAndNotStored) {
  const std::string png = Png(8, 8, scratch);
  std::string hugeHeader = png;
  // The header claims 60000 x 60000 pixels.
  for (int at : {16, 20}) {
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, high byte first,
    // so 00 00 EA 60 reads as 60000.
    hugeHeader[at] = 0;
    hugeHeader[at + 1] = 0;
    hugeHeader[at + 2] = static_cast<char>(0xEA);
    hugeHeader[at + 3] = 0x60;
  }
  struct Case {
    const char* name;
    Response response;
  };
  // The oversized body and the error status both carry a complete picture, so only the size or the
  // status can be the reason for refusing them. The streamed body is a single byte over the limit.
  const Case cases[] = {{"text", Response::Body("<html>not a picture</html>")},
                        {"cut short", Response::Body(png.substr(0, png.size() / 2))},
                        {"oversized body", Response::Body(png + std::string(PictureCache::MAX_DOWNLOAD_BYTES, 'x'))},
                        {"oversized streamed", Response::Streamed(std::string(PictureCache::MAX_DOWNLOAD_BYTES + 1, 'x'))},
                        {"too many pixels", Response::Body(hugeHeader)},
                        {"error status", Response::Body(png, 500)},
                        {"redirect to a file", Response::Redirect("file:///etc/passwd")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own address, made from its index, so a file stored by one could not answer
    // for another.
    const std::string path = std::string("/") + std::to_string(&c - cases) + ".png";
    server.Route(path, c.response);
    EXPECT_FALSE(Load(server.Url(path), true));
    EXPECT_FALSE(PictureCache::IsCacheExists(server.Url(path)));
  }
  // The whole folder is counted as well, which would also reveal a leftover under some other name.
  EXPECT_EQ(FilesInCache(), 0u);
}

TEST_F(PictureCacheTest, AnUnreadableCachedFileIsRemovedAndTheFolderStaysSmall) {
  const std::string url = "https://pics.example/bob.png";
  std::filesystem::create_directories(folder());
  std::ofstream(PictureCache::GetLocalPath(url), std::ios::binary) << "garbage";
  // The file exists but does not decode, so the call returns false, never runs the callback and
  // deletes the file. The same bytes then cannot fail again on a later load.
  EXPECT_FALSE(PictureCache::LoadFromLocal([](engine::ImagePtr) { ADD_FAILURE() << "no picture to hand on"; },
                                           PictureCache::GetLocalPath(url)));
  EXPECT_FALSE(PictureCache::IsCacheExists(url));

  // An old file fills the folder to its limit; storing a new picture removes it.
  const std::filesystem::path old = folder() / "0000000000000000.png";
  std::ofstream(old, std::ios::binary) << "x";
  // Resizing brings the file to the full limit without writing that much data, so even a tiny new
  // picture goes over it.
  std::filesystem::resize_file(old, PictureCache::MAX_FOLDER_BYTES);
  // Dated a day back, so that it is clearly the older of the two files.
  std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  server.Route("/new.png", Response::Body(Png(4, 4, scratch)));
  bool stored = false;
  engine::StartRoutine(waiter, PictureCache::CachePicture(server.Url("/new.png"), [&](bool ok) { stored = ok; }));
  // This loop waits for the file and not for the callback, which may come a frame later; the extra
  // step after the loop leaves room for it.
  for (int frame = 0; frame < 2000 && !PictureCache::IsCacheExists(server.Url("/new.png")); ++frame) {
    scene.Step();
    std::this_thread::sleep_for(5ms);
  }
  scene.Step();
  EXPECT_TRUE(stored);
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_EQ(FilesInCache(), 1u);
}

TEST(ImageDecode, MutatedPicturesDecodeWithinTheLimitOrSayWhy) {
  engine::testing::TempDir dir;
  const std::string png = Png(16, 12, dir);
  std::string error;
  std::optional<engine::Image> whole = engine::DecodeImage(Bytes(png), 64, error);
  ASSERT_TRUE(whole) << error;
  EXPECT_EQ(whole->Width(), 16);
  EXPECT_EQ(whole->At(3, 3), engine::Color::Rgb(0x3366CC));
  // The limit applies to each side: 16 x 12 passes at 64, but its width is over 15. The message
  // must name the actual size.
  EXPECT_FALSE(engine::DecodeImage(Bytes(png), 15, error));
  EXPECT_NE(error.find("16x12"), std::string::npos) << error;

  engine::Rng rng(5);
  // Damage does not always spoil a picture, so both outcomes are accepted: an image with no side
  // over 64, or a refusal that gives its reason.
  for (int round = 0; round < 2000; ++round) {
    std::string mutated = png;
    for (int flips = rng.Range(1, 6); flips > 0; --flips)
      mutated[static_cast<std::size_t>(rng.Range(0, int(mutated.size())))] = static_cast<char>(rng.Range(0, 256));
    if (rng.Range(0, 4) == 0) mutated.resize(static_cast<std::size_t>(rng.Range(0, int(mutated.size()))));
    // Emptied each round, so a message left from an earlier refusal cannot pass for this round's
    // reason.
    error.clear();
    const std::optional<engine::Image> decoded = engine::DecodeImage(Bytes(mutated), 64, error);
    if (decoded) {
      EXPECT_LE(decoded->Width(), 64);
      EXPECT_LE(decoded->Height(), 64);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
