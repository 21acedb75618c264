/*
 * Exercises an append-only file through the text it leaves on disk: opening empties it, appends
 * land in order and can be read while it is still open, and a closed or failed file refuses
 * further text.
 */
#include "engine/io/AppendFile.hpp"

#include "engine/io/Files.hpp"

#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(AppendFileDeathTest, WhatWasAppendedSurvivesACrashOfTheProgram)
{
    TestSupport::TempFolder temp;
    const fs::path log = temp.Path() / "log.txt";
    // The block runs in a child process, and abort() skips destructors and stdio flushing, so the
    // parent finds the text only if Append had already handed it to the system.
    EXPECT_DEATH(
        {
            Engine::AppendFile file;
            file.OpenEmpty(log);
            file.Append("first line\n");
            file.Append("second line\n");
            std::abort();
        },
        "");
    EXPECT_EQ(Engine::Files::ReadText(log), "first line\nsecond line\n");
}

TEST(AppendFile, OpeningEmptiesTheFileAndAppendsFollowEachOther)
{
    TestSupport::TempFolder temp;
    const fs::path log = temp.Path() / "log.txt";
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(log, "an old log\n"));
    Engine::AppendFile file;
    ASSERT_TRUE(file.OpenEmpty(log));
    EXPECT_EQ(Engine::Files::ReadText(log), "");
    EXPECT_TRUE(file.Append("a\n"));
    EXPECT_TRUE(file.Append("b\n"));
    EXPECT_EQ(Engine::Files::ReadText(log), "a\nb\n") << "each append is in the file at once";
    EXPECT_TRUE(file.Flush());
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Append("c\n"));
    EXPECT_EQ(Engine::Files::ReadText(log), "a\nb\n");
}

TEST(AppendFile, AFileThatCannotBeOpenedIsLoggedAndTakesNothing)
{
    TestSupport::TempFolder temp;
    TestSupport::LogCapture capture;
    const fs::path log = temp.Path() / "log.txt";
    // A folder at the path makes opening for writing fail whatever the user's permissions are.
    fs::create_directory(log);
    Engine::AppendFile file;
    EXPECT_FALSE(file.OpenEmpty(log));
    EXPECT_TRUE(capture.Has(Engine::LogType::Error, { "cannot write", log.string() }));
    EXPECT_FALSE(file.Append("a\n"));
    EXPECT_FALSE(file.Flush());
}
