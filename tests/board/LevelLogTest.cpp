#include "board/replay/LevelLog.hpp"

#include "board/level/CoreManager.hpp"
#include "engine/io/Files.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace MatchCore;
using MatchCore::Log::LevelLog;

namespace {

class LevelLogTest : public BoardTest::FieldFixture {
protected:
    std::string FileText() const
    {
        return Engine::Files::ReadText(LevelLog::Instance().Path()).value_or("<none>");
    }
};

TEST_F(LevelLogTest, LinesCarryPositionsKindsStepAndDrawCountAndTheFileHoldsTheWholeLog)
{
    // A red piece at (3, 4), a middle-layer cookie above it at (3, 5) and nothing at (0, 0).
    Field& field = Build(TestSupport::AsciiBoard(
        {
            ". . . .",
            ". . . R",
            ". . . .",
            ". . . .",
            ". . . .",
            ". . . .",
        },
        FillType::FillEmpty));
    Square& red = *field.GetSquare(3, 4);
    Square& top = *field.GetSquare(3, 5);
    top.SetEntity(2, std::make_shared<BoardTest::TestBlock<BlockType::Cookie>>(), true);
    field.GetSquare(0, 0)->ClearEntity(2);
    ASSERT_TRUE(red.HasFairy());

    LevelLog& log = LevelLog::Instance();
    EXPECT_EQ(log.Path(), dataDir() / "LevelLog.txt");
    log.NewLog(7, 1037, { "Red", "Box" });
    const std::string header = "当前关卡：7\n当前关卡种子：1037\n当前关卡目标：Red,Box \n";
    EXPECT_EQ(log.GetLog(), header);
    EXPECT_EQ(FileText(), header);

    CoreManager& core = CoreManager::Instance();
    StepFrames(812);
    ASSERT_EQ(core.GameRunFrame(), 812);
    RandomSeed::SetCallTimes(57);
    log.MoveItem(red, top);
    log.MoveItem(*field.GetSquare(0, 0), red);
    log.DoubleClickItem(top);
    log.WinOrLose(false, 0);
    log.AIEnd();

    const std::string expected = header
        + "将格子1【3,4】(Red)和格子2【3,5】(Cookie)互换位置时间【812】  [57]\n"
          "将格子1【0,0】()和格子2【3,4】(Red)互换位置时间【812】  [57]\n"
          "双击格子【3,5】(Cookie)时间【812】  [57]\n"
          "游戏失败\n结果统计：\n行动步数：0\n"
          "测试结束\n";
    EXPECT_EQ(log.GetLog(), expected);
    EXPECT_EQ(FileText(), expected);
    // Only the log itself is in the folder: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir()), {}), 1);

    log.NewLog(8, 5, {});
    log.WinOrLose(true, 12);
    EXPECT_EQ(
        log.GetLog(), "当前关卡：8\n当前关卡种子：5\n当前关卡目标：\n游戏胜利\n结果统计：\n行动步数：12\n");
}

TEST_F(LevelLogTest, ClosedLogWritesNothingAndClearLeavesTheFile)
{
    LevelLog& log = LevelLog::Instance();
    log.NewLog(1, 2, { "Red" });
    const std::string saved = log.GetLog();
    log.SetOpen(false);
    log.NewLog(3, 4, { "Blue" });
    log.AIEnd();
    log.WinOrLose(true, 1);
    EXPECT_EQ(log.GetLog(), saved);
    log.ClearLog();
    EXPECT_EQ(log.GetLog(), "");
    EXPECT_EQ(FileText(), saved);
}

TEST_F(LevelLogTest, FileFailuresAreLoggedAndTheGameGoesOn)
{
    LevelLog& log = LevelLog::Instance();
    {
        TestSupport::LogCapture capture;
        log.ShowLog();
        EXPECT_TRUE(capture.Has(Engine::LogType::Log, { "日志不存在" }));
    }
    log.NewLog(1, 2, { "Red" });
    {
        TestSupport::LogCapture capture;
        log.ShowLog();
        EXPECT_TRUE(capture.Has(Engine::LogType::Log, { "当前关卡：1\n当前关卡种子：2" }));
    }

    // A folder where the file should be: every save fails, the text still grows.
    std::filesystem::remove(log.Path());
    std::filesystem::create_directory(log.Path());
    TestSupport::LogCapture capture;
    log.AIEnd();
    EXPECT_TRUE(capture.Has(Engine::LogType::Error, { "关卡日志写入错误：", "LevelLog.txt" }));
    EXPECT_EQ(log.GetLog(), "当前关卡：1\n当前关卡种子：2\n当前关卡目标：Red \n测试结束\n");
    log.ShowLog();
    EXPECT_TRUE(capture.Has(Engine::LogType::Error, { "日志读取错误:" }));
    // A new log that cannot be written says so in its own words.
    log.NewLog(3, 4, { "Blue" });
    EXPECT_TRUE(capture.Has(Engine::LogType::Error, { "新建日志错误:", "LevelLog.txt" }));
}

TEST(LevelLogTextTest, FieldsAreCutOutOfALine)
{
    const std::string swap = "将格子1【3,4】(Red)和格子2【3,5】(Cookie)互换位置时间【812】  [57]";
    EXPECT_EQ(LevelLog::GetOperationTime(swap), 812);
    EXPECT_EQ(LevelLog::SearchStr(swap, "格子1【", "】"), "3,4");
    EXPECT_EQ(LevelLog::SearchStr(swap, "格子2【", "】"), "3,5");
    EXPECT_EQ(LevelLog::SearchStr(swap, "格子3【", "】"), "");
    EXPECT_EQ(LevelLog::SearchStr("时间【12", "时间【", "】"), "");
    EXPECT_EQ(LevelLog::GetLogNum("当前关卡种子：10 37"), "1037");
    EXPECT_EQ(LevelLog::GetLogNum("当前关卡："), "");

    for (const char* line : { "双击格子【1,1】()时间【】  [0]", "双击格子【1,1】()时间【8x】  [0]",
             "双击格子【1,1】()  [0]", "双击格子【1,1】()时间【99999999999】  [0]" })
        EXPECT_EQ(LevelLog::GetOperationTime(line), std::nullopt) << line;
}

} // namespace

TEST_F(LevelLogTest, StoredLogBecomesTheReplayQueue)
{
    const std::string stored = "当前关卡：12\n当前关卡种子：-1037\n当前关卡目标：Red,Box \n"
                               "将格子1【3,4】(Red)和格子2【3,5】(Bomb)互换位置时间【812】  [57]\n"
                               "双击格子【3,5】(Bomb)时间【900】  [60]\n"
                               "游戏胜利\n结果统计：\n行动步数：2\n";
    LevelLog& log = LevelLog::Instance();
    int level = -1;
    int seed = -1;
    EXPECT_FALSE(log.TestLevelByLog("", level, seed));
    EXPECT_EQ(level, -1);
    ASSERT_TRUE(log.TestLevelByLog(stored, level, seed));
    EXPECT_EQ(level, 12);
    EXPECT_EQ(seed, -1037);
    EXPECT_EQ(log.OperationCount(), 2u);
    EXPECT_EQ(log.ParseError(), "");

    // The seed line comes first and the level line after it: each is still read by its words.
    ASSERT_TRUE(log.TestLevelByLog("当前关卡种子：5\n当前关卡：3\n当前关卡目标：\n", level, seed));
    EXPECT_EQ(level, 3);
    EXPECT_EQ(seed, 5);
    EXPECT_EQ(log.OperationCount(), 0u);
}

TEST_F(LevelLogTest, MalformedLogIsReportedWithItsLineAndQueuesNothing)
{
    const std::string header = "当前关卡：12\n当前关卡种子：7\n当前关卡目标：Red \n";
    const std::string swap = "将格子1【3,4】(Red)和格子2【3,5】(Bomb)互换位置时间【812】  [57]\n";
    const struct {
        std::string log;
        std::string where;
    } cases[] = {
        { header + swap + "将格子1【3,x】(Red)和格子2【3,5】(Bomb)互换位置时间【812】  [57]\n", "line 5:" },
        { header + swap + "将格子1【3,4】(Red)和格子2【3,5】(Bomb)互换位置时间【8a】  [57]\n", "line 5:" },
        { header + "双击格子【3】(Bomb)时间【900】  [60]\n", "line 4:" },
        { header + "双击格子【3,5】(Bomb)  [60]\n", "line 4:" },
        { "当前关卡：12\n当前关卡种子：\n当前关卡目标：\n", "line 2:" },
        { "当前关卡：99999999999\n", "line 1:" },
        { "当前关卡：12\n当前关卡种子：7\n" + swap, "line 3: the log has no goal line" },
        { "当前关卡目标：Red \n" + swap, "line 2: the log names no level" },
        { header + "双击格子【3,5】(Bomb)时间【2147483647】  [60]\n", "line 4: step 2147483647 is beyond" },
        { header + swap + "双击格子【3,5】(Bomb)时间【180001】  [60]\n", "line 5: step 180001 is beyond" },
        { header + "双击格子【3,5】(Bomb)时间【-5】  [60]\n", "line 4: step -5 is beyond" },
        // A line cut short inside the log is no torn last line.
        { header + "将格子1【3,4】(Red)和格子2【3,5】(Bomb)互换位置时间【8\n" + swap, "line 4:" },
    };
    LevelLog& log = LevelLog::Instance();
    for (const auto& entry : cases) {
        TestSupport::LogCapture capture;
        int level = 0;
        int seed = 0;
        EXPECT_FALSE(log.TestLevelByLog(entry.log, level, seed)) << entry.log;
        EXPECT_TRUE(capture.Has(Engine::LogType::Error, { "LevelLog", entry.where })) << entry.log;
        EXPECT_EQ(log.ParseError().rfind(entry.where, 0), 0u) << log.ParseError();
        EXPECT_EQ(log.OperationCount(), 0u) << entry.log;
    }
}

TEST_F(LevelLogTest, ALastLineCutShortIsIgnoredWithAWarning)
{
    const std::string header = "当前关卡：12\n当前关卡种子：7\n当前关卡目标：Red \n";
    const std::string swap = "将格子1【3,4】(Red)和格子2【3,5】(Bomb)互换位置时间【812】  [57]\n";
    LevelLog& log = LevelLog::Instance();
    int level = 0;
    int seed = 0;
    for (const std::string torn : { "将格子1【3,4】(Red)和格子2【3,5】(Bomb)互换位置时间【81", "双击格子【3,",
             "将格子1【3,4】(Red)和格子2", "双击格子【3,5】(Bomb)时间【900】  [6" }) {
        TestSupport::LogCapture capture;
        ASSERT_TRUE(log.TestLevelByLog(header + swap + torn, level, seed)) << log.ParseError();
        EXPECT_TRUE(log.TornLastLine());
        EXPECT_EQ(log.OperationCount(), 1u);
        EXPECT_TRUE(capture.Has(Engine::LogType::Warning, { "LevelLog line 5", "cut short", "ignored" }));
    }
    // A torn header still leaves a log without its goal line, which is refused.
    EXPECT_FALSE(log.TestLevelByLog("当前关卡：12\n当前关卡种", level, seed));
    EXPECT_EQ(log.ParseError(), "line 1: the log has no goal line");
    ASSERT_TRUE(log.TestLevelByLog(header + swap + "游戏胜利\n", level, seed));
    EXPECT_FALSE(log.TornLastLine());
}
