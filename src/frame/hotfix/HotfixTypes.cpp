#include "frame/hotfix/HotfixTypes.hpp"

#include "engine/reflect/TypeRegistry.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"

void HotfixTypes::Register()
{
    auto& registry = Engine::TypeRegistry::Instance();
    registry.RegisterStatic("HotfixModule.HotfixLaunch", "Start", [](Engine::Arguments&) {
        HotfixModule::HotfixLaunch::Start();
        return std::any();
    });
}
