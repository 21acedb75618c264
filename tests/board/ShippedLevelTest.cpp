#include "board/data/DataLoader.hpp"
#include "board/data/LevelDataChecker.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/generator/EntityTeleportObject.hpp"
#include "board/generator/ExitArrow.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/tools/TransformExt.hpp"

#include "FieldTestSupport.hpp"
#include "engine/core/Runtime.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace MatchCore;

namespace {

// Builds the level files the game ships, with the test piece kind standing in for the colours.
class ShippedLevelTest : public TestSupport::EngineFixture {
protected:
    ShippedLevelTest()
    {
        RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
        EntityKindRegistry& registry = EntityKindRegistry::Instance();
        // The six kinds share one template and differ in colour and registered name. No blocker
        // kind is registered here, which is why levels with blockers are checked but not built.
        registry.Register<BoardTest::TestFairy<FairyType::Red>>("MatchCore.RedFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Blue>>("MatchCore.BlueFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Yellow>>("MatchCore.YellowFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Purple>>("MatchCore.PurpleFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Green>>("MatchCore.GreenFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Bread>>("MatchCore.BreadFairy");
        BoardTest::RegisterPlainShapes();
    }

    // Fields are cleared first, while the level context and the engine still stand; the base
    // teardown comes last.
    void TearDown() override
    {
        for (const std::unique_ptr<Field>& field : fields)
            field->ClearField();
        BoardContext::Instance().ClearLevel();
        EngineFixture::TearDown();
    }

    static std::vector<int> ShippedLevelIds()
    {
        std::vector<int> ids;
        const std::regex name("Level_([0-9]+)\\.json");
        for (const auto& entry :
            std::filesystem::directory_iterator(Engine::ShippedAssetsDir() / "MatchCoreJsonDatas/Level")) {
            std::smatch match;
            const std::string file = entry.path().filename().string();
            // The whole name has to match: "Level_9001.json" gives 9001, while
            // "Level_9001.json.bak" is passed over. The directory is read in no particular order,
            // and so are the ids.
            if (std::regex_match(file, match, name))
                ids.push_back(std::stoi(match[1]));
        }
        return ids;
    }

    static bool UsesBlockers(const Data::LevelAssetData& level)
    {
        for (const Data::FieldData& board : level.Fields)
            for (const Data::SquareData& square : board.LevelSquares) {
                if (!square.PartList.empty())
                    return true;
                for (const Data::EntityData& entity : square.EntityArr)
                    if (entity.EntityType == static_cast<int>(EntityType::Block))
                        return true;
            }
        return false;
    }

    std::vector<std::unique_ptr<Field>> fields;
};

TEST_F(ShippedLevelTest, EveryShippedLevelPassesTheCheckAndBuildsWithoutMatches)
{
    const std::vector<int> ids = ShippedLevelIds();
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        SCOPED_TRACE("level " + std::to_string(id));
        // A fresh capture for each level, so the counts at the end of the pass belong to that
        // level alone.
        TestSupport::LogCapture log;
        const std::optional<Data::LevelAssetData> level = Data::DataLoader::LoadLevel(id);
        ASSERT_TRUE(level.has_value());
        // An empty text means that the check found no fault; otherwise the text itself appears in
        // the failure.
        EXPECT_EQ(Data::LevelDataChecker::FindFault(*level, "shipped"), "");
        if (UsesBlockers(*level))
            continue; // built by the blockers' tests, which have the blocker kinds
        // Seeded once per level from its own data, before the first board is generated, so that
        // the random fill repeats from run to run.
        RandomSeed::Init(level->Seed);
        for (std::size_t i = 0; i < level->Fields.size(); ++i) {
            fields.push_back(ObjectTool::GenField());
            Field& field = *fields.back();
            field.InitField(level->Fields[i], static_cast<int>(i));
            field.GenField();
            EXPECT_FALSE(field.GetAllSquare(false).empty());
            // Generation has to leave a board on which nothing matches yet.
            EXPECT_TRUE(CombineManager::Instance().GetCombines(field).empty());
        }
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    }
}

TEST_F(ShippedLevelTest, MarkersTurnWithTheFallDirectionAndStandWhereTheyBelong)
{
    // The coordinates below belong to the layout of this level; editing its file can break them
    // without a change in the code.
    const std::optional<Data::LevelAssetData> level = Data::DataLoader::LoadLevel(9001);
    ASSERT_TRUE(level.has_value());
    RandomSeed::Init(level->Seed);
    fields.push_back(ObjectTool::GenField());
    Field& field = *fields.back();
    field.InitField(level->Fields[0], 0);
    field.GenField();

    // A styled generator shows its marker 0.8 upstream; the others show none.
    const Engine::GameObject* marker = field.GetSquare(0, 8)->Generator().effectObj().object();
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 0.8f);
    EXPECT_EQ(field.GetSquare(1, 8)->Generator().effectObj().object(), nullptr);
    ASSERT_NE(TransformExt::FindTransform(const_cast<Engine::GameObject*>(marker)->transform(), "Sprite_x"),
        nullptr);

    const EntityTeleportObject* entrance = field.GetSquare(4, 5)->TeleportEnterObject();
    const EntityTeleportObject* exit = field.GetSquare(4, 3)->TeleportExitObject();
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_FLOAT_EQ(entrance->effectObject().object()->transform().localRotation(), 0.f);
    EXPECT_FLOAT_EQ(exit->effectObject().object()->transform().localRotation(), 180.f);
    // The teleport link replaces the neighbour: the next square is two rows away, with (4, 4)
    // skipped in between.
    EXPECT_EQ(field.GetSquare(4, 5)->GetNextSquare(), field.GetSquare(4, 3));

    const ExitArrow* arrow = field.GetSquare(0, 0)->ExitArrow();
    ASSERT_NE(arrow, nullptr);
    // The arrow sits 0.6 below its square, opposite to the generator marker's side; (1, 0) in the
    // same row shows that arrows belong to single squares and not to the bottom row.
    EXPECT_FLOAT_EQ(arrow->effectObj().object()->transform().localPosition().y, -0.6f);
    EXPECT_EQ(field.GetSquare(1, 0)->ExitArrow(), nullptr);
}

} // namespace
