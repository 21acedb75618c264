/*
 * Checks whole-file writes, reads and folder handling through what is left on disk and in the log.
 * Writes go by way of a temporary that is renamed over the target, so a failed rename leaves the
 * target as it was. The last test starts a runtime on prepared data and cache folders and checks
 * which leftover temporaries it removes.
 */
#include "engine/io/Files.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Counts direct entries only; a temporary left beside the target shows up as one too many.
std::size_t CountEntries(const fs::path& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++n;
    return n;
}
} // namespace

TEST(Files, WriteTextAtomicReplacesTheFileAndLeavesNoTemporary)
{
    TestSupport::TempFolder temp;
    fs::path file = temp.Path() / "save.json";
    std::string big(1 << 20, 'x');
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(file, "old"));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(file, big));
    EXPECT_EQ(Engine::Files::ReadText(file), big);
    EXPECT_EQ(CountEntries(temp.Path()), 1u);
}

TEST(Files, FailuresAreReportedAndLogged)
{
    TestSupport::TempFolder temp;
    TestSupport::LogCapture log;
    // The parent folder is not created on the way; the write fails.
    fs::path missingFolder = temp.Path() / "no-such-folder" / "save.json";
    EXPECT_FALSE(Engine::Files::WriteTextAtomic(missingFolder, "text"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "cannot write", missingFolder.string() }));

    // A folder in the way of the rename: the old content survives and no temporary is left.
    fs::create_directories(temp.Path() / "taken" / "child");
    EXPECT_FALSE(Engine::Files::WriteTextAtomic(temp.Path() / "taken", "text"));
    EXPECT_EQ(CountEntries(temp.Path()), 1u);
    EXPECT_TRUE(fs::is_directory(temp.Path() / "taken" / "child"));

    // Emptied first, so that the errors logged above are not mistaken for one about the missing
    // file.
    log.lines.clear();
    EXPECT_FALSE(Engine::Files::ReadText(temp.Path() / "absent.txt"));
    EXPECT_TRUE(log.lines.empty()); // a missing file is the caller's business
    EXPECT_FALSE(Engine::Files::ReadText(temp.Path() / "taken"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "cannot read", "taken" }));
}

TEST(Files, CreateAndDeleteFolders)
{
    TestSupport::TempFolder temp;
    fs::path deep = temp.Path() / "a" / "b" / "c";
    EXPECT_TRUE(Engine::Files::CreateFolder(deep));
    EXPECT_TRUE(Engine::Files::CreateFolder(deep)); // already there
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(deep / "f.txt", "x"));
    EXPECT_TRUE(Engine::Files::DeleteFolder(temp.Path() / "a"));
    EXPECT_FALSE(fs::exists(temp.Path() / "a"));
    EXPECT_TRUE(Engine::Files::DeleteFolder(temp.Path() / "a")); // gone already

    TestSupport::LogCapture log;
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(temp.Path() / "file", "x"));
    // A plain file in the way is a failure, unlike a folder that already exists.
    EXPECT_FALSE(Engine::Files::CreateFolder(temp.Path() / "file"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "cannot create folder" }));
}

TEST(Files, TemporariesLeftByAKilledRunAreRemovedAtTheNextStart)
{
    TestSupport::TempFolder temp;
    const fs::path data = temp.Path() / "data";
    const fs::path cache = temp.Path() / "cache";
    fs::create_directories(data);
    // The removal has to go down into subfolders of the cache.
    fs::create_directories(cache / "JsonData" / "3");
    const std::string live = std::to_string(::getpid());
    // A temporary is named after its target, then .tmp., a process id and a number. These ids are
    // far above what Linux hands out, so no running process owns them.
    const fs::path left[] = { data / "prefs.json.tmp.999999999.0", data / "LevelLog.txt.tmp.999999998.12",
        cache / "JsonData" / "3" / "ItemDataSet.json.tmp.999999997.4" };
    // These stay: real files, a temporary of this live process, and two names that do not fit the
    // pattern, one with a non-numeric end and one with a part missing.
    const fs::path kept[] = { data / "prefs.json", data / ("prefs.json.tmp." + live + ".1"),
        data / "notes.tmp.1.x", data / "a.tmp.1", cache / "JsonData" / "3" / "ItemDataSet.json" };
    for (const fs::path& file : left)
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(file, "part"));
    for (const fs::path& file : kept)
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(file, "{}"));

    // Set up before the runtime so that it catches warnings from the start.
    TestSupport::LogCapture log;
    {
        Engine::RuntimeOptions options;
        options.dataDir = data;
        options.cacheDir = cache;
        Engine::Runtime runtime(options);
        Engine::PlayerPrefs::Instance(); // the first thing a start reads
    }
    for (const fs::path& file : left)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "prefs.json.tmp.999999999.0", "removed" }));
}
