// Analytics: the events file with its size cap and rotation, the batched upload against a
// local server (success, retries, the drop after the last attempt), and the summary of a
// file read back, hand-picked and mutated.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/WallClock.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "services/AnalyticsSummary.h"
#include "services/FirebaseController.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

namespace {

// Reads the file back one JSON value per line. A broken line makes parse throw and so fails the
// test, while a file that cannot be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(AnalyticsFileTest, EventsAreJsonLinesWithTimeAndSessionRotatedPastTheCap) {
  engine::testing::TempDir folder;
  engine::ManualWallClock clock(1000);
  engine::WallClock::Install(&clock);
  AnalyticsSettings settings;
  settings.maxFileBytes = 1024;
  settings.keptFiles = 2;
  {
    FirebaseController analytics(settings, folder.Path());
    AnalyticsOutlet::LogEvent("main", "load", "level3");
    const auto first = Lines(folder.Path() / settings.fileName);
    ASSERT_EQ(first.size(), 1u);
    // Compared as JSON values, so the order in which the fields were written does not matter.
    EXPECT_EQ(first[0], (nlohmann::json{{"time", 1000.0}, {"event", "main"}, {"parameter", "load"},
                                        {"value", "level3"}, {"session", analytics.SessionId()}}));
    // Sixty lines of some 80 bytes or more come to nearly 5 KB. The current file and two rotated
    // ones hold about 3 KB at this cap, so the oldest events must have been dropped, and the
    // checks below expect no third rotated file.
    for (int i = 0; i < 60; ++i) AnalyticsOutlet::LogEvent("shop", "buy", "booster " + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(folder.Path() / settings.fileName), settings.maxFileBytes);
    EXPECT_TRUE(std::filesystem::exists(analytics.File().Rotated(1)));
    EXPECT_TRUE(std::filesystem::exists(analytics.File().Rotated(2)));
    EXPECT_FALSE(std::filesystem::exists(analytics.File().Rotated(3)));
    // The newest event has to be in the current file, even if writing it caused a rotation.
    EXPECT_EQ(Lines(folder.Path() / settings.fileName).back()["value"], "booster 59");
  }
  // Gone with its controller: events go back to the debug log only.
  AnalyticsOutlet::LogEvent("home", "click", "play");
  EXPECT_NE(Lines(folder.Path() / settings.fileName).back()["value"], "play");
  engine::WallClock::Install(nullptr);
}

// The uploader gets its time as an argument to Poll, so the tests step through retry delays
// without waiting for them; only the exchange with the local server takes real time.
class UploadTest : public ::testing::Test {
 protected:
  AnalyticsSettings Settings(const std::string& url) {
    AnalyticsSettings settings;
    settings.upload = true;
    settings.uploadUrl = url;
    // Small numbers keep the cases short: two events a batch, three attempts, and a first retry
    // delay of 1 s.
    settings.batchSize = 2;
    settings.maxAttempts = 3;
    settings.retrySeconds = 1;
    return settings;
  }
  // Polls until nothing is in flight, with the clock at `now`.
  void Settle(AnalyticsUploader& uploader, double now) {
    // The first pass polls even with nothing in flight, since it is a poll that starts a batch.
    // After that it polls until the answer is in, for 2000 rounds of 1 ms at most, so a lost
    // answer cannot hang the test.
    for (int i = 0; i < 2000 && (uploader.InFlight() || i == 0); ++i) {
      uploader.Poll(now);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  test::HttpTestServer server;
};

TEST_F(UploadTest, BatchesGoOneAtATimeAndArriveWhole) {
  server.Route("/events", test::HttpTestServer::Response::Body("ok"));
  AnalyticsUploader uploader(Settings(server.Url("/events")));
  for (int i = 0; i < 5; ++i) uploader.Enqueue({{"event", "e" + std::to_string(i)}});
  uploader.Poll(0);
  EXPECT_TRUE(uploader.InFlight());
  // The first round finishes the batch already in flight, and the next two each send and finish
  // one more.
  for (int batch = 0; batch < 3; ++batch) Settle(uploader, 0);
  EXPECT_EQ(uploader.Queued(), 0u);
  const auto bodies = server.RequestBodies();
  // Five events in batches of two make e0 e1, then e2 e3, then e4 alone: the last batch goes out
  // short and does not wait to be filled.
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(bodies[0]), nlohmann::json::parse(R"([{"event":"e0"},{"event":"e1"}])"));
  EXPECT_EQ(nlohmann::json::parse(bodies[2]), nlohmann::json::parse(R"([{"event":"e4"}])"));
}

TEST_F(UploadTest, AFailedBatchIsRetriedAfterADoublingDelayAndDroppedAfterTheLastAttempt) {
  server.Route("/events", test::HttpTestServer::Response::Body("down", 503));
  AnalyticsUploader uploader(Settings(server.Url("/events")));
  // The first two events form the failing batch; the third stays behind it in the queue.
  uploader.Enqueue({{"event", "a"}});
  uploader.Enqueue({{"event", "b"}});
  uploader.Enqueue({{"event", "c"}});
  Settle(uploader, 0);  // attempt 1 fails: next at 1
  Settle(uploader, 0.5);
  EXPECT_EQ(server.RequestBodies().size(), 1u) << "no retry before its delay";
  Settle(uploader, 1);  // attempt 2 fails: next at 1 + 2
  Settle(uploader, 2.9);
  EXPECT_EQ(server.RequestBodies().size(), 2u);
  Settle(uploader, 3);  // attempt 3 fails: the batch is dropped
  EXPECT_EQ(uploader.DroppedBatches(), 1);
  // Dropping removes just the two events of the failed batch. The third is still queued, so one
  // dead batch does not cost the events after it.
  EXPECT_EQ(uploader.Queued(), 1u) << "the next batch waits";
}

TEST(AnalyticsSummaryTest, CountsEventsByNameAndTheLastSessionAndSkipsWhatIsNotAnEvent) {
  const std::string text =
      R"({"event":"main","parameter":"load","value":"level1","session":"s1","time":1})"
      "\n"
      R"({"event":"map","parameter":"open","value":"shop","session":"s1","time":2})"
      "\nnot json\n[1,2]\n"
      R"({"event":7,"session":"s2"})"
      "\n\n"
      R"({"event":"main","parameter":"load","value":"level2","session":"s2","time":3})";
  const AnalyticsSummary summary = AnalyticsSummary::Read(text);
  EXPECT_EQ(summary.events, 3);
  // The three are the plain text, the array and the object whose event is a number. The empty line
  // is not counted at all.
  EXPECT_EQ(summary.unreadableLines, 3);
  EXPECT_EQ(summary.eventsByName, (std::map<std::string, int>{{"main", 2}, {"map", 1}}));
  EXPECT_EQ(summary.lastSession, "s2");
  // The line with the numeric event also names s2, but as it is not a readable event it adds
  // nothing to the session.
  EXPECT_EQ(summary.lastSessionEvents, 1);
  EXPECT_EQ(summary.Text(), "events\t3\nevent\tmain\t2\nevent\tmap\t1\nlast session\ts2\t1\nunreadable lines\t3\n");
}

TEST(AnalyticsSummaryTest, MutatedFilesAreReadWithoutFailingAndEveryLineCounted) {
  const std::string line = R"({"event":"shop","parameter":"buy","value":"booster 3","session":"ab12","time":5.5})";
  // A fixed seed, and plain remainders in place of library distributions, give the same texts on
  // each run, so a failing round can be repeated.
  std::mt19937 random(20240601);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int lines = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < lines; ++i) text += line + "\n";
    const int mutations = 1 + static_cast<int>(random() % 8);
    // Erasing can leave the text empty, and a remainder by a size of zero is undefined, hence the
    // second condition.
    for (int m = 0; m < mutations && !text.empty(); ++m) {
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = static_cast<char>(random() % 256); break;
        // Near the end fewer characters than asked for may remain; erase then stops at the end of
        // the string.
        case 1: text.erase(at, 1 + random() % 10); break;
        default: text.insert(at, 1, static_cast<char>(random() % 256)); break;
      }
    }
    const AnalyticsSummary summary = AnalyticsSummary::Read(text);
    int nonEmpty = 0;
    std::size_t start = 0;
    // Lines are counted again from the mutated text, since a mutation may add or remove a line
    // break. For "a\n\nb" the starts are 0, 2 and 3, the middle line is empty, and the count is 2.
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      if (end > start) ++nonEmpty;
      start = end + 1;
    }
    // Each non-empty line must land in exactly one of the two counts, so none is lost or counted
    // twice.
    EXPECT_EQ(summary.events + summary.unreadableLines, nonEmpty) << text;
    int counted = 0;
    for (const auto& [name, count] : summary.eventsByName) counted += count;
    EXPECT_EQ(counted, summary.events);
    EXPECT_FALSE(summary.Text().empty());
  }
}

}  // namespace
