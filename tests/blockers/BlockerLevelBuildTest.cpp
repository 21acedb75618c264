// The shipped levels with blockers build cleanly: every blocker and wall is made from its record
// and template, nothing is logged, and no board starts with a match.

#include "board/data/DataLoader.hpp"
#include "board/match/CombineManager.hpp"

#include "BlockerBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class BlockerLevelBuildTest : public BlockerTest::BlockerBoardFixture { };

TEST_F(BlockerLevelBuildTest, EveryBlockerLevelBuildsWithoutAnErrorOrAReadyMatch)
{
    for (int id = 31; id <= 44; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        TestSupport::LogCapture log;
        const std::optional<Data::LevelAssetData> level = Data::DataLoader::LoadLevel(id);
        ASSERT_TRUE(level.has_value());
        int blockers = 0;
        for (const Data::FieldData& data : level->Fields) {
            Field& board = Build(Data::FieldData(data), level->Seed);
            for (Square* square : board.GetAllSquare(false))
                for (int order = 0; order <= 4; ++order)
                    blockers
                        += std::dynamic_pointer_cast<BaseBlock>(square->GetEntityByIndex(order)) != nullptr;
            EXPECT_TRUE(CombineManager::Instance().GetCombines(board).empty());
        }
        EXPECT_GT(blockers, 0);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
}

} // namespace
