#include "map/InterfaceServices.hpp"

#include "analytics/AnalyticsTypes.hpp"
#include "backend/PersistantData.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "map/GuideManager.hpp"
#include "map/MainMapCreator.hpp"
#include "map/MainWindow.hpp"
#include "ui/UIConfig.hpp"
#include "ui/UITypes.hpp"

void InterfaceServices::Register()
{
    AnalyticsTypes::Register();
    UITypes::Register();
    MatchCore::ScoreManager::Instance().SetLevelRecordSource([] {
        std::vector<MatchCore::LevelScoreRecord> records;
        for (const LevelInfoData& level : PersistantData::allLevelInfoList())
            records.push_back({ level.id, level.score, level.levelStar });
        return records;
    });
    auto& registry = Engine::TypeRegistry::Instance();
    registry.RegisterType<HotfixModule::MainWindow>(std::string(HotfixModule::UIConfig::ClassPrefix)
        + MatchCore::EnumName(HotfixModule::UIWindows::MainWindow));
    registry.RegisterStatic("HotfixModule.MainMapCreator", "InitForHotfix", [](Engine::Arguments&) {
        HotfixModule::MainMapCreator::InitForHotfix();
        return std::any();
    });
    registry.RegisterStatic(
        "HotfixModule.GuideManager", "CheckGuideWhenEnterLevel", [](Engine::Arguments& p) {
            HotfixModule::GuideManager::CheckGuideWhenEnterLevel(Engine::Arg<int>(p, 0));
            return std::any();
        });
}
