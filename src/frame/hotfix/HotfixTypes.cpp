#include "frame/hotfix/HotfixTypes.hpp"

#include "engine/reflect/TypeRegistry.hpp"
#include "frame/hotfix/ABTestHelper.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"
#include "frame/hotfix/HotfixManager.hpp"
#include "frame/hotfix/HotfixTool.hpp"

namespace {

template <void (*Operation)()> std::any NoArguments(Engine::Arguments&)
{
    Operation();
    return {};
}

} // namespace

void HotfixTypes::Register()
{
    using namespace HotfixModule;
    auto& registry = Engine::TypeRegistry::Instance();
    registry.RegisterStatic("HotfixModule.HotfixLaunch", "Start", &NoArguments<&HotfixLaunch::Start>);
    registry.RegisterStatic(
        "HotfixModule.HotfixManager", "InitGlobalManagers", &NoArguments<&HotfixManager::InitGlobalManagers>);
    registry.RegisterStatic(
        "HotfixModule.HotfixManager", "LoadDataFinish", &NoArguments<&HotfixManager::LoadDataFinish>);
    registry.RegisterStatic(
        "HotfixModule.HotfixManager", "RequestGameInfo", &NoArguments<&HotfixManager::RequestGameInfo>);
    registry.RegisterStatic("HotfixModule.ABTestHelper", "ReplaceLevelDataForABTest",
        &NoArguments<&ABTestHelper::ReplaceLevelDataForABTest>);
    registry.RegisterStatic("HotfixModule.HotfixTool", "EnterLevelWhenNewUser", [](Engine::Arguments& args) {
        HotfixTool::EnterLevelWhenNewUser(Engine::Arg<int>(args, 0));
        return std::any();
    });
}
