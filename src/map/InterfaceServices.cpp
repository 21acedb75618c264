#include "map/InterfaceServices.hpp"

#include "analytics/AnalyticsTypes.hpp"
#include "backend/PersistantData.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "map/MainMapCreator.hpp"
#include "map/MainWindow.hpp"
#include "map/guide/GuideManager.hpp"
#include "map/guide/LevelMaskManager.hpp"
#include "ui/UIConfig.hpp"
#include "ui/UITypes.hpp"
#include "ui/UIWindow.hpp"

void InterfaceServices::Register(Guides guides)
{
    AnalyticsTypes::Register();
    UITypes::Register();
    RegisterMap(guides);
}

void InterfaceServices::RegisterMap(Guides guides)
{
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
        "HotfixModule.MainMapCreator", "SetCurHeadStandOnLevelId", [](Engine::Arguments& p) {
            HotfixModule::MainMapCreator::SetCurHeadStandOnLevelId(Engine::Arg<int>(p, 0));
            return std::any();
        });
    const char* mask = "HotfixModule.LevelMaskManager";
    registry.RegisterStatic(mask, "ShowItemInfoOnMaskUI", [](Engine::Arguments& p) {
        HotfixModule::LevelMaskManager::ShowItemInfoOnMaskUI(Engine::Arg<int>(p, 0));
        return std::any();
    });
    registry.RegisterStatic(mask, "HideItemInfoOnMaskUI", [](Engine::Arguments&) {
        HotfixModule::LevelMaskManager::HideItemInfoOnMaskUI();
        return std::any();
    });
    if (guides == Guides::On)
        RegisterGuides();
}

void InterfaceServices::RegisterGuides()
{
    using HotfixModule::GuideManager;
    using HotfixModule::UIWindow;
    auto& registry = Engine::TypeRegistry::Instance();
    const char* type = "HotfixModule.GuideManager";
    registry.RegisterStatic(type, "InitForHotFix", [](Engine::Arguments&) {
        GuideManager::InitForHotFix();
        return std::any();
    });
    registry.RegisterStatic(type, "CheckGuideWhenEnterLevel", [](Engine::Arguments& p) {
        GuideManager::Instance().CheckGuideWhenEnterLevel(Engine::Arg<int>(p, 0));
        return std::any();
    });
    registry.RegisterStatic(type, "CheckGuideWhenWindowOpen", [](Engine::Arguments& p) {
        GuideManager::Instance().CheckGuideWhenWindowOpen(Engine::Arg<UIWindow*>(p, 0));
        return std::any();
    });
    registry.RegisterStatic(type, "CheckGuideWhenWindowOpenFinish", [](Engine::Arguments& p) {
        GuideManager::Instance().CheckGuideWhenWindowOpenFinish(Engine::Arg<UIWindow*>(p, 0));
        return std::any();
    });
    registry.RegisterStatic(type, "CheckOnReturnMapAndCanOperation", [](Engine::Arguments&) {
        GuideManager::Instance().CheckOnReturnMapAndCanOperation();
        return std::any();
    });
    registry.RegisterStatic(type, "IsHaveAnyGuideExcuting",
        [](Engine::Arguments&) { return std::any(GuideManager::Instance().IsHaveAnyGuideExcuting()); });
}
