#include "board/data/DataLoader.hpp"

#include "board/data/FireWorkEntityData.hpp"
#include "board/data/LevelTargetType.hpp"

#include "engine/core/Runtime.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using MatchCore::Data::DataLoader;
using MatchCore::Data::FairyInfoData;

namespace {

class DataLoaderTest : public TestSupport::EngineFixture {
protected:
    DataLoaderTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
    }
};

// Runs on the assets the game ships.
class ShippedBoardData : public TestSupport::EngineFixture { };

// The set of "record.field" keys of a JSON object two levels deep.
std::set<std::string> KeyPaths(const nlohmann::json& root)
{
    std::set<std::string> paths;
    for (const auto& [record, fields] : root.items()) {
        paths.insert(record);
        for (const auto& [field, value] : fields.items())
            paths.insert(record + "." + field);
    }
    return paths;
}

nlohmann::json ReadShippedAsset(const std::string& key)
{
    std::ifstream in(Engine::ShippedAssetsDir() / (key + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

} // namespace

TEST_F(DataLoaderTest, LevelFileMapsNestedRecordsAndKeepsDefaultsForAbsentKeys)
{
    WriteAsset("MatchCoreJsonDatas/Level/Level_7.json", R"({
        "LevelID": 7, "Seed": "12345",
        "Fields": [{
            "MaxRows": 2, "MaxCols": 3, "FillType": 1,
            "FallWeights": [{"FailedCount": 0, "Weights": [{"EntityType": 1, "Type": 2, "Weight": "30"}]}],
            "PreEntities": [{"EntityType": 2, "Type": 1, "OriginalPosX": 2}],
            "LevelSquares": [
                {"Position": {"x": 1, "y": 0}, "Direction": {"x": 0, "y": -1}, "IsGenerator": true,
                 "GeneratorData": {"Style": 1, "Weight": {"Weights": [{"EntityType": 1, "Type": 5, "Weight": 1}]}},
                 "IsTeleportExit": true, "TeleportEnterPos": {"x": 2.0, "y": "1"},
                 "EntityArr": [{"EntityType": 3, "Type": 12, "Floor": 2,
                                "AdditionalAttribute": {"Json": "{\"ChargeCount\": 4, \"ChargeType\": \"1\"}"}}],
                 "PartList": [{"EntityType": 4, "Type": 1, "Floor": 1}]},
                {"Position": {"x": 0, "y": 1}, "IsNull": true}
            ]
        }]
    })");
    TestSupport::LogCapture log;
    const auto level = DataLoader::LoadLevel(7);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(level->LevelID, 7);
    EXPECT_EQ(level->Seed, 12345);
    EXPECT_EQ(level->LimitValue, 25);
    EXPECT_TRUE(level->StarNeedScoreList.empty());
    ASSERT_EQ(level->Fields.size(), 1u);
    const auto& field = level->Fields[0];
    EXPECT_EQ(field.MaxCols, 3);
    EXPECT_EQ(field.FillType, 1);
    EXPECT_TRUE(field.LevelTargetDatas.empty());
    ASSERT_EQ(field.FallWeights.size(), 1u);
    EXPECT_EQ(field.FallWeights[0].Weights[0].Weight, 30);
    EXPECT_EQ(field.FallWeights[0].Weights[0].Max, 0);
    EXPECT_EQ(field.PreEntities[0].OriginalPosX, 2);
    ASSERT_EQ(field.LevelSquares.size(), 2u);
    const auto& square = field.LevelSquares[0];
    EXPECT_EQ(square.Position, (MatchCore::Vector2Int { 1, 0 }));
    EXPECT_EQ(square.Direction, (MatchCore::Vector2Int { 0, -1 }));
    EXPECT_EQ(square.GeneratorData.Style, 1);
    EXPECT_EQ(square.GeneratorData.Weight.Weights.at(0).Type, 5);
    EXPECT_EQ(square.TeleportEnterPos, (MatchCore::Vector2Int { 2, 1 }));
    EXPECT_FALSE(square.IsTeleportEnter);
    EXPECT_FALSE(square.CantSetPreItem);
    ASSERT_EQ(square.EntityArr.size(), 1u);
    const auto settings = square.EntityArr[0].AdditionalAttribute.Load<MatchCore::Data::FireWorkEntityData>();
    EXPECT_EQ(settings.ChargeCount, 4);
    EXPECT_EQ(settings.ChargeType, 1);
    EXPECT_EQ(square.PartList.at(0).EntityType, 4);
    const auto& hole = field.LevelSquares[1];
    EXPECT_TRUE(hole.IsNull);
    EXPECT_EQ(hole.Direction, (MatchCore::Vector2Int { 0, 0 }));
}

TEST_F(DataLoaderTest, GoalsReadAsTheirEnumeration)
{
    WriteAsset("MatchCoreJsonDatas/Level/Level_2.json",
        R"({"LimitValue": 18, "Fields": [{"LevelTargetDatas": [{"TargetType": 107, "TargetCount": "9"}]}]})");
    const auto level = DataLoader::LoadLevel(2);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->LimitValue, 18);
    const auto& goal = level->Fields.at(0).LevelTargetDatas.at(0);
    EXPECT_EQ(goal.LevelTargetType(), MatchCore::LevelTargetType::Cookie);
    EXPECT_EQ(goal.TargetCount, 9);
}

TEST_F(DataLoaderTest, MalformedLevelsAreLoggedWithFileAndKey)
{
    WriteAsset(
        "MatchCoreJsonDatas/Level/Level_3.json", R"({"LimitValue": "many", "Fields": [{"MaxRows": [9]}]})");
    WriteAsset("MatchCoreJsonDatas/Level/Level_4.json", R"({"Fields": [ {"MaxRows": 9} )");
    WriteAsset("MatchCoreJsonDatas/Level/Level_5.json", R"([1, 2, 3])");
    TestSupport::LogCapture log;

    const auto wrongTypes = DataLoader::LoadLevel(3);
    ASSERT_TRUE(wrongTypes.has_value());
    EXPECT_EQ(wrongTypes->LimitValue, 25);
    EXPECT_EQ(wrongTypes->Fields.at(0).MaxRows, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Level/Level_3", "LimitValue" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Level/Level_3", "MaxRows" }));

    EXPECT_FALSE(DataLoader::LoadLevel(4).has_value());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Level/Level_4", "not valid JSON" }));
    EXPECT_FALSE(DataLoader::LoadLevel(5).has_value());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Level/Level_5" }));
    EXPECT_FALSE(DataLoader::LoadLevel(6).has_value());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Level/Level_6", "not found" }));
}

TEST_F(DataLoaderTest, SpawnTablesOutOfFailedCountOrderAreLogged)
{
    WriteAsset("MatchCoreJsonDatas/Level/Level_1.json", R"({"Fields": [
        {"FallWeights": [{"FailedCount": 0}, {"FailedCount": 2}, {"FailedCount": 2}, {"FailedCount": 5}]},
        {"FallWeights": [{"FailedCount": 0}, {"FailedCount": 4}, {"FailedCount": 3}]}]})");
    TestSupport::LogCapture log;
    const auto level = DataLoader::LoadLevel(1);
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Level/Level_1", "Fields[1].FallWeights[2]" }));
    // The tables stay as written: the spawn code walks them in file order.
    EXPECT_EQ(level->Fields[1].FallWeights[2].FailedCount, 3);
}

TEST_F(DataLoaderTest, KindRecordsLoadByNameWithTheirDefaults)
{
    WriteAsset("MatchCoreJsonDatas/Part/CrossRope.json",
        R"({"IconName": "rope", "PartType": 2, "CanDestroy": true})");
    WriteAsset("MatchCoreJsonDatas/Block/Cookie.json",
        R"({"PrefabName": "CookieBlock", "BlockType": 7, "Order": 2, "DestroyType": 14, "CanMoveIn": 1})");
    WriteAsset("MatchCoreJsonDatas/Fairy/Blue.json", R"({"IconName": "fairy_lan", "FairyType": 2})");
    WriteAsset("MatchCoreJsonDatas/Prop/Rainbow.json", R"({"PropType": 5, "Bouns": "3"})");

    const auto part = DataLoader::LoadPart("CrossRope");
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->IconName, "rope");
    EXPECT_TRUE(part->CanDestroy);
    EXPECT_TRUE(part->IsAirplaneTarget);
    EXPECT_FALSE(part->IsMatchObstruct);

    const auto block = DataLoader::LoadBlock("Cookie");
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->PrefabName, "CookieBlock");
    EXPECT_EQ(block->Order, 2);
    EXPECT_EQ(block->DestroyType, 14);
    EXPECT_TRUE(block->CanMoveIn);
    EXPECT_FALSE(block->IsAirplaneTarget);

    EXPECT_EQ(DataLoader::LoadFairy("Blue").value().FairyType, 2);
    EXPECT_EQ(DataLoader::LoadProp("Rainbow").value().Bouns, 3);

    TestSupport::LogCapture log;
    EXPECT_FALSE(DataLoader::LoadBlock("Box").has_value());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/Block/Box", "not found" }));
}

TEST_F(DataLoaderTest, KindRecordsAreReadOnceOnTheFirstAskAndShared)
{
    WriteAsset("MatchCoreJsonDatas/Fairy/Blue.json", R"({"IconName": "fairy_lan", "FairyType": 2})");
    WriteAsset("MatchCoreJsonDatas/Prop/Bomb.json", R"({"PropType": 1, "Bouns": 2})");
    const FairyInfoData* blue = DataLoader::FairyRecord("Blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(DataLoader::FairyRecord("Blue"), blue) << "one record for every ask";

    // Every named kind was read with the first: later asks need no file.
    std::filesystem::remove_all(assetsDir() / "MatchCoreJsonDatas");
    ASSERT_NE(DataLoader::PropRecord("Bomb"), nullptr);
    EXPECT_EQ(DataLoader::LoadProp("Bomb")->Bouns, 2);

    // A record that was missing is found once it is written; a changed one after a new read.
    WriteAsset("MatchCoreJsonDatas/Block/Box.json", R"({"Order": 3})");
    WriteAsset("MatchCoreJsonDatas/Fairy/Blue.json", R"({"IconName": "blue", "FairyType": 2})");
    ASSERT_NE(DataLoader::BlockRecord("Box"), nullptr);
    EXPECT_EQ(DataLoader::BlockRecord("Box")->Order, 3);
    EXPECT_EQ(blue->IconName, "fairy_lan");
    DataLoader::ReadKindRecordsAgain();
    EXPECT_EQ(blue->IconName, "blue") << "a record handed out stays where it is";
    EXPECT_EQ(DataLoader::PropRecord("Bomb"), nullptr) << "its file is gone";
}

TEST_F(DataLoaderTest, KindNamesCannotLeaveTheAssetsFolder)
{
    WriteAsset("Secret.json", R"({"FairyType": 9})");
    TestSupport::LogCapture log;
    EXPECT_FALSE(DataLoader::LoadFairy("../../Secret").has_value());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "outside the package folder" }));
}

TEST_F(DataLoaderTest, AdditionalAttributeToleratesEmptyAndMalformedText)
{
    MatchCore::Data::EntityAdditionalAttribute none;
    TestSupport::LogCapture log;
    EXPECT_EQ(none.Load<MatchCore::Data::FireWorkEntityData>().ChargeCount, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    MatchCore::Data::EntityAdditionalAttribute broken { "{\"ChargeCount\": " };
    EXPECT_EQ(broken.Load<MatchCore::Data::FireWorkEntityData>().ChargeCount, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "AdditionalAttribute" }));
}

TEST_F(DataLoaderTest, GameAnimationKeepsDefaultsForMissingRecordsAndKeys)
{
    WriteAsset("MatchCoreJsonDatas/GameAnimation.json", R"({
        "baseSwitchActionAnimationData": {"swicthDuration": "0.35"},
        "bombAnimationData": {"shakevibrato": "12", "BoomPower2": 20.5},
        "transitionData": {"stratDurarion": 9}})");
    const MatchCore::GameAnimationData data = DataLoader::LoadGameAnimationData();
    EXPECT_FLOAT_EQ(data.baseSwitchActionAnimationData.swicthDuration, 0.35f);
    EXPECT_FLOAT_EQ(data.baseSwitchActionAnimationData.effectDelay, 0.2f);
    EXPECT_FLOAT_EQ(data.baseSwitchActionAnimationData.enlageScale, 1.15f);
    EXPECT_EQ(data.bombAnimationData.shakevibrato, 12);
    EXPECT_FLOAT_EQ(data.bombAnimationData.BoomPower2, 20.5f);
    EXPECT_FLOAT_EQ(data.bombAnimationData.BoomPower1, 35.f);
    EXPECT_FLOAT_EQ(data.aiCheckData.startShowTipDelay, 5.f);
    EXPECT_FLOAT_EQ(data.aiCheckData.showTipInterval, 5.f);
    EXPECT_FLOAT_EQ(data.stripSwitchToStripAnimData.switchDuration, 0.f);
    EXPECT_FLOAT_EQ(data.stripSwitchToBombAnimData.switchDuration, 0.f);
    EXPECT_FLOAT_EQ(data.magicHatLineAnimaData.controlPointDelta, 1.5f);
    EXPECT_FLOAT_EQ(MatchCore::TransitionData::stratDurarion, 0.7f);
}

TEST_F(DataLoaderTest, DeveloperSwitchesWorkOnlyInDebugBuilds)
{
    WriteAsset("MatchCoreJsonDatas/DebugSettings.json",
        R"({"UnlimitedItem": true, "InfiniteLimit": true, "DoubleClickDestoryItem": true,
                   "IgnoreCheckWinOrLose": true, "TestPreItem": true})");
    const auto debug = DataLoader::LoadDebugSettingData();
    const bool on = DataLoader::kDebugSwitchesAllowed;
    EXPECT_EQ(debug.UnlimitedItem, on);
    EXPECT_EQ(debug.InfiniteLimit, on);
    EXPECT_EQ(debug.DoubleClickDestoryItem, on);
    EXPECT_EQ(debug.IgnoreCheckWinOrLose, on);
    EXPECT_TRUE(debug.TestPreItem);
}

TEST_F(DataLoaderTest, MissingSettingFilesGiveDefaults)
{
    TestSupport::LogCapture log;
    const auto debug = DataLoader::LoadDebugSettingData();
    EXPECT_TRUE(debug.IsShowLevelGuide);
    EXPECT_FALSE(debug.InfiniteLimit);
    EXPECT_FLOAT_EQ(DataLoader::LoadGameAnimationData().coverSwitchAnimationData.reduceScale, 0.6f);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/DebugSettings", "not found" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "MatchCoreJsonDatas/GameAnimation", "not found" }));
}

// The shipped files: they load without complaint, and every key in them names a real field (a
// misspelt key would silently keep its default).
TEST_F(ShippedBoardData, LoadsCleanlyAndUsesOnlyKnownKeys)
{
    TestSupport::LogCapture log;
    const MatchCore::GameAnimationData animation = DataLoader::LoadGameAnimationData();
    EXPECT_GT(animation.baseSwitchActionAnimationData.swicthDuration, 0.f);
    const auto debug = DataLoader::LoadDebugSettingData();
    const auto red = DataLoader::LoadFairy("Red");
    const auto bomb = DataLoader::LoadProp("Bomb");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    ASSERT_TRUE(red && bomb);
    EXPECT_EQ(red->FairyType, 1);
    EXPECT_EQ(bomb->PropType, 1);
    EXPECT_TRUE(debug.IsShowLevelGuide);

    std::set<std::string> known = KeyPaths(nlohmann::json(MatchCore::GameAnimationData {}));
    known.erase("transitionData");
    std::erase_if(known, [](const std::string& k) { return k.starts_with("transitionData."); });
    EXPECT_EQ(KeyPaths(ReadShippedAsset("MatchCoreJsonDatas/GameAnimation")), known);
    EXPECT_EQ(ReadShippedAsset("MatchCoreJsonDatas/DebugSettings").size(),
        nlohmann::json(MatchCore::Data::DebugSettingData {}).size());
}
