#include "frame/hotfix/HotfixAdapter.hpp"

#include "engine/reflect/InvokeError.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What one registered target saw: its names and its arguments as text.
struct Call {
    std::string type;
    std::string operation;
    std::string args;
};

std::string Describe(const Engine::Arguments& args)
{
    std::string text;
    for (const std::any& arg : args) {
        if (!text.empty())
            text += ",";
        if (const int* i = std::any_cast<int>(&arg))
            text += std::to_string(*i);
        else if (const bool* b = std::any_cast<bool>(&arg))
            text += *b ? "true" : "false";
        else if (const std::string* s = std::any_cast<std::string>(&arg))
            text += "'" + *s + "'";
        else
            text += "?";
    }
    return text;
}

class HotfixAdapterTest : public TestSupport::EngineFixture {
protected:
    void Target(const std::string& type, const std::string& operation)
    {
        Engine::TypeRegistry::Instance().RegisterStatic(type, operation, [=, this](Engine::Arguments& args) {
            calls.push_back({ type, operation, Describe(args) });
            return std::any();
        });
    }

    std::vector<Call> calls;
};

TEST_F(HotfixAdapterTest, EachWrapperCallsItsTargetByNameWithItsArgumentsInOrder)
{
    const std::string text("hello");
    const struct {
        std::function<void()> wrapper;
        Call expected;
    } cases[] = {
        { [] { HotfixAdapter::InitHotfixManagers(); },
            { "HotfixModule.HotfixManager", "InitGlobalManagers", "" } },
        { [] { HotfixAdapter::InitHotfixManagersWhenGameDataLoadFinish(); },
            { "HotfixModule.HotfixManager", "LoadDataFinish", "" } },
        { [] { HotfixAdapter::StartHotfix(); }, { "HotfixModule.HotfixLaunch", "Start", "" } },
        { [] { HotfixAdapter::RequestGameInfo(); }, { "HotfixModule.HotfixManager", "RequestGameInfo", "" } },
        { [&] { HotfixAdapter::ShowWindow(2, text); },
            { "HotfixModule.UIManager", "ShowWindow", "2,'hello'" } },
        { [&] { HotfixAdapter::ShowEnforceWindow(6, 12); },
            { "HotfixModule.UIManager", "ShowEnforceWindow", "6,12" } },
        { [&] { HotfixAdapter::ShowToast(text); }, { "HotfixModule.UIManager", "ShowToast", "'hello'" } },
        { [] { HotfixAdapter::ClearUIManager(); }, { "HotfixModule.UIManager", "Clear", "" } },
        { [] { HotfixAdapter::ShowItemInfoOnMaskUI(101); },
            { "HotfixModule.LevelMaskManager", "ShowItemInfoOnMaskUI", "101" } },
        { [] { HotfixAdapter::HideItemInfoOnMaskUI(); },
            { "HotfixModule.LevelMaskManager", "HideItemInfoOnMaskUI", "" } },
        { [] { HotfixAdapter::LockItems(); }, { "HotfixModule.ItemDataManager", "LockItems", "" } },
        { [] { HotfixAdapter::UnlockItems(); }, { "HotfixModule.ItemDataManager", "UnlockItems", "" } },
        { [] { HotfixAdapter::SendUseItemMessage(101, 1); },
            { "HotfixModule.ItemDataManager", "SendUseItemMessage", "101,1" } },
        { [] { HotfixAdapter::StopBuffEvent(3); }, { "StopBuffEvent", "SendEvent", "3" } },
        { [] { HotfixAdapter::StartLevelEvent(7); }, { "StartLevelEvent", "SendEvent", "7" } },
        { [] { HotfixAdapter::FinishLevelEvent(5, 10, 1200, true, 3); },
            { "FinishLevelEvent", "SendEvent", "5,10,1200,true,3" } },
        { [] { HotfixAdapter::EnterLevelWhenNewUser(1); },
            { "HotfixModule.HotfixTool", "EnterLevelWhenNewUser", "1" } },
        { [] { HotfixAdapter::GenMap(); }, { "HotfixModule.MainMapCreator", "InitForHotfix", "" } },
        { [] { HotfixAdapter::ReplaceLevelDataForABTest(); },
            { "HotfixModule.ABTestHelper", "ReplaceLevelDataForABTest", "" } },
        { [] { HotfixAdapter::GuideManagerInit(); }, { "HotfixModule.GuideManager", "InitForHotFix", "" } },
    };
    for (const auto& c : cases)
        Target(c.expected.type, c.expected.operation);

    for (const auto& c : cases) {
        calls.clear();
        c.wrapper();
        ASSERT_EQ(calls.size(), 1u) << c.expected.type << "." << c.expected.operation;
        EXPECT_EQ(calls[0].type, c.expected.type);
        EXPECT_EQ(calls[0].operation, c.expected.operation);
        EXPECT_EQ(calls[0].args, c.expected.args) << c.expected.type << "." << c.expected.operation;
    }
}

TEST_F(HotfixAdapterTest, AMissingTypeOrOperationFailsAtTheCallWithoutALogLine)
{
    Target("HotfixModule.UIManager", "ShowWindow");
    TestSupport::LogCapture log;

    // The type name needs its namespace.
    EXPECT_THROW(HotfixAdapter::CallHotfixFunc("UIManager", "ShowWindow"), Engine::MissingMemberError);
    EXPECT_THROW(HotfixAdapter::ShowToast(std::string("hi")), Engine::MissingMemberError);
    EXPECT_THROW(HotfixAdapter::GuideManagerInit(), Engine::MissingMemberError);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(HotfixAdapter::HasHotfixFunc("HotfixModule.UIManager", "ShowWindow"));
    EXPECT_FALSE(HotfixAdapter::HasHotfixFunc("HotfixModule.UIManager", "ShowToast"));
}

TEST_F(HotfixAdapterTest, TheBoolFormGivesTheTargetsAnswer)
{
    auto& registry = Engine::TypeRegistry::Instance();
    registry.RegisterStatic("HotfixModule.Probe", "IsOpen",
        [](Engine::Arguments& args) { return std::any(Engine::Arg<int>(args, 0) == 2); });
    registry.RegisterStatic("HotfixModule.Probe", "Count", [](Engine::Arguments&) { return std::any(3); });

    EXPECT_TRUE(HotfixAdapter::CallBoolHotfixFunc("HotfixModule.Probe", "IsOpen", { 2 }));
    EXPECT_FALSE(HotfixAdapter::CallBoolHotfixFunc("HotfixModule.Probe", "IsOpen", { 5 }));
    EXPECT_THROW(HotfixAdapter::CallBoolHotfixFunc("HotfixModule.Probe", "Count"), Engine::InvokeError);
}

} // namespace
