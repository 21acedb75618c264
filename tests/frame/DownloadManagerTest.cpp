#include "FakeFileServer.hpp"

#include "frame/download/DownloadManager.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace {

class DownloadManagerTest : public DownloadFixture {
protected:
    DownloadManager& Manager() { return DownloadManager::Instance(); }

    struct Outcome {
        std::vector<std::string> successes;
        std::vector<std::string> failures;
        std::size_t Count() const { return successes.size() + failures.size(); }
    };
    void Queue(const std::string& path, Outcome& outcome)
    {
        Manager().Download(
            files.Url(path), [&outcome](const std::string& text) { outcome.successes.push_back(text); },
            [&outcome](const std::string& url) { outcome.failures.push_back(url); });
    }
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST_F(DownloadManagerTest, FiveRunAtOnceAndTheRestStartInQueueOrder)
{
    TestSupport::LogCapture log;
    Outcome outcome;
    files.Hold(true);
    std::vector<std::string> expectedStarts;
    for (int i = 0; i < 8; ++i) {
        const std::string path = "/f/" + std::to_string(i);
        files.Set(path, "text " + std::to_string(i));
        Queue(path, outcome);
        expectedStarts.push_back("Start Download：" + files.Url(path));
    }
    EXPECT_EQ(Manager().DownloadingCount(), 5u);
    EXPECT_EQ(Manager().WaitingCount(), 3u);
    ASSERT_TRUE(DriveUntil([&] { return files.Requests().size() == 5; }));
    StepFrames(5);
    EXPECT_EQ(files.Requests().size(), 5u) << "no sixth request while five run";

    files.Hold(false);
    ASSERT_TRUE(DriveUntil([&] { return outcome.Count() == 8; }));
    EXPECT_TRUE(outcome.failures.empty());
    std::vector<std::string> starts;
    for (const auto& line : log.lines)
        if (line.text.starts_with("Start Download："))
            starts.push_back(line.text);
    EXPECT_EQ(starts, expectedStarts);
    EXPECT_EQ(Manager().DownloadingCount(), 0u);
}

TEST_F(DownloadManagerTest, AFailedAttemptIsRetriedOnceThenReported)
{
    files.Set("/flaky", "finally");
    files.FailNext("/flaky", 1);
    Outcome flaky;
    Queue("/flaky", flaky);
    Outcome dead;
    Queue("/dead", dead);
    ASSERT_TRUE(DriveUntil([&] { return flaky.Count() == 1 && dead.Count() == 1; }));
    EXPECT_EQ(flaky.successes, std::vector<std::string> { "finally" });
    EXPECT_TRUE(flaky.failures.empty());
    EXPECT_TRUE(dead.successes.empty());
    EXPECT_EQ(dead.failures, std::vector<std::string> { files.Url("/dead") });
    EXPECT_EQ(files.Count("/dead"), 2);
    StepFrames(10);
    EXPECT_EQ(dead.Count(), 1u) << "reported once";
}

TEST_F(DownloadManagerTest, AFailedDownloadFreesItsPlaceAndTheQueueGoesOn)
{
    Manager().MaxDownloadingCount = 1;
    files.Set("/ok", "fine");
    Outcome dead, ok;
    Queue("/dead", dead);
    Queue("/ok", ok);
    EXPECT_EQ(Manager().WaitingCount(), 1u);
    ASSERT_TRUE(DriveUntil([&] { return ok.Count() == 1; }));
    EXPECT_EQ(dead.failures.size(), 1u);
    EXPECT_EQ(ok.successes, std::vector<std::string> { "fine" });
}

TEST_F(DownloadManagerTest, ASavedDownloadReportsItsPathAndTheFileHoldsTheText)
{
    const std::string text = "{\"dataVersionDict\": {}, \"note\": \"数据\"}\n";
    files.Set("/DataVersion.json", text);
    const auto path = tempRoot() / "DataVersion.json";
    std::optional<std::string> reported;
    Manager().Download(
        files.Url("/DataVersion.json"), path, [&](const std::string& p) { reported = p; },
        [&](const std::string& url) { ADD_FAILURE() << url; });
    ASSERT_TRUE(DriveUntil([&] { return reported.has_value(); }));
    EXPECT_EQ(*reported, path.string());
    EXPECT_EQ(ReadFile(path), text);
}

TEST_F(DownloadManagerTest, ATextBeyondTheBoundFailsAndNothingIsWritten)
{
    files.Set("/LevelDataSet.json", std::string(5000, ' ') + "{}");
    Manager().MaxReplyBytes = 1000;
    const auto path = tempRoot() / "LevelDataSet.json";
    TestSupport::LogCapture log;
    std::optional<std::string> failed;
    Manager().Download(
        files.Url("/LevelDataSet.json"), path, [&](const std::string& p) { ADD_FAILURE() << p; },
        [&](const std::string& url) { failed = url; });
    ASSERT_TRUE(DriveUntil([&] { return failed.has_value(); }));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "larger than 1000 bytes", "LevelDataSet.json" }));
}

TEST_F(DownloadManagerTest, AFailedWriteReportsFailureAndTheQueueGoesOn)
{
    Manager().MaxDownloadingCount = 1;
    files.Set("/a.json", "a");
    files.Set("/b.json", "b");
    std::vector<std::string> failed, saved;
    auto onSaved = [&](const std::string& p) { saved.push_back(p); };
    auto onFailed = [&](const std::string& url) { failed.push_back(url); };
    TestSupport::LogCapture log;
    Manager().Download(files.Url("/a.json"), tempRoot() / "missing-folder" / "a.json", onSaved, onFailed);
    Manager().Download(files.Url("/b.json"), tempRoot() / "b.json", onSaved, onFailed);
    ASSERT_TRUE(DriveUntil([&] { return failed.size() + saved.size() == 2; }));
    EXPECT_EQ(failed, std::vector<std::string> { files.Url("/a.json") });
    EXPECT_EQ(saved, std::vector<std::string> { (tempRoot() / "b.json").string() });
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Save failed", "a.json" }));
}
