#include "board/data/DataLoader.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/PropType.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/io/Resources.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/data/GameDataManager.hpp"

#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

// Runs on the records and templates the game ships.
class ShippedKindsTest : public TestSupport::EngineFixture {
protected:
    ShippedKindsTest() { MatchCore::RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance()); }

    // Takes one object of the template and checks it is a complete pooled board object; an
    // entity's also carries its clips, whose lengths the board times its logic by.
    static void ExpectPooledTemplate(const std::string& key, bool boardObject = true, bool entity = false)
    {
        SCOPED_TRACE(key);
        BaseEffect* effect = ObjectPoolManager::Instance().GetObject(key);
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->autoRelase());
        EXPECT_FALSE(effect->layerObjects().empty());
        EXPECT_EQ(effect->gameObject().GetComponent<CoreObject>() != nullptr, boardObject);
        if (entity) {
            const auto* clips = effect->gameObject().GetComponentInChildren<Engine::Animation>(true);
            ASSERT_NE(clips, nullptr);
            EXPECT_GT(clips->GetClipLength("idle"), 0.f);
            EXPECT_GT(clips->GetClipLength("invalid_switch_up"), 0.f);
        }
    }
};

TEST_F(ShippedKindsTest, EveryColourHasARecordAndATemplate)
{
    TestSupport::LogCapture log;
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string name = EnumName(static_cast<FairyType>(kind));
        const std::optional<Data::FairyInfoData> record = Data::DataLoader::LoadFairy(name);
        ASSERT_TRUE(record) << name;
        EXPECT_EQ(record->FairyType, kind);
        EXPECT_FALSE(record->IconName.empty());
        const std::string key = std::string(MatchGlobalData::FAIRY_FOLDER) + record->PrefabName;
        ExpectPooledTemplate(key, true, true);
        const BaseEffect* piece = ObjectPoolManager::Instance().GetObject(key);
        ASSERT_NE(piece->gameObject().GetComponent<CoreObject>()->UVAnimator(), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ShippedKindsTest, EveryPowerUpHasARecordAndATemplate)
{
    TestSupport::LogCapture log;
    for (int kind = 1; kind <= 5; ++kind) {
        const std::string name = EnumName(static_cast<PropType>(kind));
        const std::optional<Data::PropInfoData> record = Data::DataLoader::LoadProp(name);
        ASSERT_TRUE(record) << name;
        EXPECT_EQ(record->PropType, kind);
        EXPECT_FALSE(record->IconName.empty());
        ExpectPooledTemplate(std::string(MatchGlobalData::PROP_FOLDER) + record->PrefabName, true, true);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ShippedKindsTest, BoardSquareWallAndEffectTemplatesArePoolable)
{
    TestSupport::LogCapture log;
    for (const char* key :
        { "MatchCorePrefabs/Field", "MatchCorePrefabs/Background", "MatchCorePrefabs/Square/Square" })
        ExpectPooledTemplate(key);
    for (const char* key : { "MatchCorePrefabs/Square/CrossPlank", "MatchCorePrefabs/Square/CrossRope" })
        ExpectPooledTemplate(key, true, true);
    ExpectPooledTemplate("MatchCoreEffects/prop_piece_Select_reminder", false);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ShippedKindsTest, TheShippedPoolTableFillsItsPools)
{
    GameDataModule::GameDataManager::CacheDataSet(
        "ObjectPoolDataSet", Engine::Resources::LoadText("JsonData/ObjectPoolDataSet").value_or(""));
    TestSupport::LogCapture log;
    bool finished = false;
    ObjectPoolManager::Instance().Init([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(ObjectPoolManager::Instance().PoolCount(), 3u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
