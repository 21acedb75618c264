#pragma once

#include "engine/reflect/Arguments.hpp"

#include <any>
#include <string>

// The native side's bridge into the hot-update layer: calls a public static operation by full type
// name (namespace included) and operation name through the Engine::TypeRegistry. The one place of
// the native side that fails by exception: a missing type or operation throws
// Engine::MissingMemberError at the call, and nothing is logged here; an error the operation
// throws reaches the caller unchanged. Arguments travel boxed, numbers as int, flags as bool.
// Main thread only.
class HotfixAdapter final {
public:
    HotfixAdapter() = delete;

    static std::any CallHotfixFunc(
        const std::string& typeName, const std::string& methodName, Engine::Arguments p = {});
    // The same for an operation with a bool result; a result of another type throws Engine::InvokeError.
    static bool CallBoolHotfixFunc(
        const std::string& typeName, const std::string& methodName, Engine::Arguments p = {});
    // Whether the layer offers the operation. Callers that reach parts of the layer a build may not
    // hold yet ask first and say so in the log instead of failing.
    static bool HasHotfixFunc(const std::string& typeName, const std::string& methodName);

    // One entry per call site; each is one CallHotfixFunc with fixed names.
    static void InitHotfixManagers();
    static void InitHotfixManagersWhenGameDataLoadFinish();
    static void StartHotfix();
    static void RequestGameInfo();
    // `windowsKey` is the native window number, equal to the layer's window enumeration value.
    static void ShowWindow(int windowsKey, std::any data);
    static void ShowEnforceWindow(int windowsKey, std::any data);
    static void ShowToast(std::any content);
    static void ClearUIManager();
    static void ShowItemInfoOnMaskUI(int itemId);
    static void HideItemInfoOnMaskUI();
    static void LockItems();
    static void UnlockItems();
    static void SendUseItemMessage(int itemId, int count);
    static void StopBuffEvent(int buffId);
    static void StartLevelEvent(int levelId);
    static void FinishLevelEvent(int level, int bonus, int scoreValue, bool isWin, int levelStar);
    static void EnterLevelWhenNewUser(int levelID);
    static void GenMap();
    static void ReplaceLevelDataForABTest();
    static void GuideManagerInit();
};
