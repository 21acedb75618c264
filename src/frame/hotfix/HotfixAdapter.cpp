#include "frame/hotfix/HotfixAdapter.hpp"

#include "engine/reflect/InvokeError.hpp"
#include "engine/reflect/TypeRegistry.hpp"

#include <utility>

std::any HotfixAdapter::CallHotfixFunc(
    const std::string& typeName, const std::string& methodName, Engine::Arguments p)
{
    return Engine::TypeRegistry::Instance().InvokeStatic(typeName, methodName, p);
}

bool HotfixAdapter::CallBoolHotfixFunc(
    const std::string& typeName, const std::string& methodName, Engine::Arguments p)
{
    const std::any result = CallHotfixFunc(typeName, methodName, std::move(p));
    if (const bool* value = std::any_cast<bool>(&result))
        return *value;
    throw Engine::InvokeError(
        typeName + "." + methodName + " gave " + Engine::DescribeType(result.type()) + ", not a bool");
}

bool HotfixAdapter::HasHotfixFunc(const std::string& typeName, const std::string& methodName)
{
    return Engine::TypeRegistry::Instance().HasStatic(typeName, methodName);
}

void HotfixAdapter::InitHotfixManagers()
{
    CallHotfixFunc("HotfixModule.HotfixManager", "InitGlobalManagers");
}

void HotfixAdapter::InitHotfixManagersWhenGameDataLoadFinish()
{
    CallHotfixFunc("HotfixModule.HotfixManager", "LoadDataFinish");
}

void HotfixAdapter::StartHotfix()
{
    CallHotfixFunc("HotfixModule.HotfixLaunch", "Start");
}

void HotfixAdapter::RequestGameInfo()
{
    CallHotfixFunc("HotfixModule.HotfixManager", "RequestGameInfo");
}

void HotfixAdapter::ShowWindow(int windowsKey, std::any data)
{
    CallHotfixFunc("HotfixModule.UIManager", "ShowWindow", { windowsKey, std::move(data) });
}

void HotfixAdapter::ShowEnforceWindow(int windowsKey, std::any data)
{
    CallHotfixFunc("HotfixModule.UIManager", "ShowEnforceWindow", { windowsKey, std::move(data) });
}

void HotfixAdapter::ShowToast(std::any content)
{
    CallHotfixFunc("HotfixModule.UIManager", "ShowToast", { std::move(content) });
}

void HotfixAdapter::ClearUIManager()
{
    CallHotfixFunc("HotfixModule.UIManager", "Clear");
}

void HotfixAdapter::ShowItemInfoOnMaskUI(int itemId)
{
    CallHotfixFunc("HotfixModule.LevelMaskManager", "ShowItemInfoOnMaskUI", { itemId });
}

void HotfixAdapter::HideItemInfoOnMaskUI()
{
    CallHotfixFunc("HotfixModule.LevelMaskManager", "HideItemInfoOnMaskUI");
}

void HotfixAdapter::LockItems()
{
    CallHotfixFunc("HotfixModule.ItemDataManager", "LockItems");
}

void HotfixAdapter::UnlockItems()
{
    CallHotfixFunc("HotfixModule.ItemDataManager", "UnlockItems");
}

void HotfixAdapter::SendUseItemMessage(int itemId, int count)
{
    CallHotfixFunc("HotfixModule.ItemDataManager", "SendUseItemMessage", { itemId, count });
}

void HotfixAdapter::StopBuffEvent(int buffId)
{
    CallHotfixFunc("StopBuffEvent", "SendEvent", { buffId });
}

void HotfixAdapter::StartLevelEvent(int levelId)
{
    CallHotfixFunc("StartLevelEvent", "SendEvent", { levelId });
}

void HotfixAdapter::FinishLevelEvent(int level, int bonus, int scoreValue, bool isWin, int levelStar)
{
    CallHotfixFunc("FinishLevelEvent", "SendEvent", { level, bonus, scoreValue, isWin, levelStar });
}

void HotfixAdapter::EnterLevelWhenNewUser(int levelID)
{
    CallHotfixFunc("HotfixModule.HotfixTool", "EnterLevelWhenNewUser", { levelID });
}

void HotfixAdapter::GenMap()
{
    CallHotfixFunc("HotfixModule.MainMapCreator", "InitForHotfix");
}

void HotfixAdapter::ReplaceLevelDataForABTest()
{
    CallHotfixFunc("HotfixModule.ABTestHelper", "ReplaceLevelDataForABTest");
}

void HotfixAdapter::GuideManagerInit()
{
    CallHotfixFunc("HotfixModule.GuideManager", "InitForHotFix");
}
