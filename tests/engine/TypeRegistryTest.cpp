/*
 * Registers a static operation, a type and an instance operation under text names, then calls them
 * by those names and checks results and errors. Arguments go in as a list and are unpacked by
 * index in the handlers; results come back as std::any. SetUp registers the same names for each
 * test, and the static handler stores what it received in the fixture, where the tests read it.
 */
#include "engine/reflect/TypeRegistry.hpp"

#include "engine/core/Runtime.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class WindowKey { None = 0, LevelComplete = 12 };

struct Counter final : Engine::Object {
    int value = 0;
};

class TypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& registry = Engine::TypeRegistry::Instance();
        registry.RegisterStatic("HotfixModule.UIManager", "ShowWindow", [this](Engine::Arguments& args) {
            shownKey = Engine::Arg<WindowKey>(args, 0);
            shownData = Engine::Arg<std::string>(args, 1);
            return std::any(true);
        });
        registry.RegisterType<Counter>("HotfixModule.Counter");
        registry.RegisterInstance<Counter>(
            "HotfixModule.Counter", "Add", [](Counter& c, Engine::Arguments& args) {
                c.value += Engine::Arg<int>(args, 0);
                return std::any(c.value);
            });
    }
    // A member, so it exists before SetUp reaches for the registry.
    Engine::Runtime rt;
    WindowKey shownKey = WindowKey::None;
    std::string shownData;
};

struct Other final : Engine::Object { };

} // namespace

TEST_F(TypeRegistryTest, StaticCallsPassArgumentsAndResults)
{
    // The handler asks for a WindowKey and a std::string. 12 becomes LevelComplete, and the text
    // is wrapped because a bare literal would be of another type.
    Engine::Arguments args { 12, std::string("payload") };
    std::any result
        = Engine::TypeRegistry::Instance().InvokeStatic("HotfixModule.UIManager", "ShowWindow", args);
    EXPECT_EQ(shownKey, WindowKey::LevelComplete); // a window number travels as an int
    EXPECT_EQ(shownData, "payload");
    EXPECT_TRUE(std::any_cast<bool>(result));
}

TEST_F(TypeRegistryTest, CreateByNameAndCallAnInstanceOperation)
{
    auto& registry = Engine::TypeRegistry::Instance();
    std::shared_ptr<Engine::Object> made = registry.Create("HotfixModule.Counter");
    ASSERT_TRUE(made);
    EXPECT_NE(made, registry.Create("HotfixModule.Counter")); // a new object each time
    Engine::Arguments args { 5 };
    registry.InvokeInstance("HotfixModule.Counter", *made, "Add", args);
    // Both calls work on the same object: 0 + 5 + 5. The cast has to name the exact type the
    // handler put in, int.
    EXPECT_EQ(std::any_cast<int>(registry.InvokeInstance("HotfixModule.Counter", *made, "Add", args)), 10);

    Other other;
    // Other is an Engine::Object too, so it compiles as the target; the mismatch shows at run
    // time.
    EXPECT_THROW(registry.InvokeInstance("HotfixModule.Counter", other, "Add", args), Engine::ArgumentError);
}

TEST_F(TypeRegistryTest, MissingNamesThrowWithTheName)
{
    auto& registry = Engine::TypeRegistry::Instance();
    Engine::Arguments none;
    struct Case {
        const char* type;
        const char* operation;
        const char* missing;
    };
    const Case cases[] = {
        { "UIManager", "ShowWindow", "UIManager" }, // no namespace: another name
        { "hotfixmodule.uimanager", "ShowWindow", "hotfixmodule.uimanager" },
        { "HotfixModule.UIManager", "ShowToast", "HotfixModule.UIManager.ShowToast" },
        { "HotfixModule.UIManager", "showwindow", "HotfixModule.UIManager.showwindow" },
    };
    for (const auto& c : cases) {
        try {
            // An empty list is enough, since the lookup fails before a handler could read it. The
            // reported name is the type if that is unknown, otherwise type and operation joined by
            // a dot. Case matters in both.
            registry.InvokeStatic(c.type, c.operation, none);
            ADD_FAILURE() << c.type << "." << c.operation << " did not throw";
        } catch (const Engine::MissingMemberError& e) {
            EXPECT_EQ(e.Name(), c.missing);
            EXPECT_NE(std::string(e.what()).find(c.missing), std::string::npos);
        }
    }
    Counter counter;
    EXPECT_THROW(
        registry.InvokeInstance("HotfixModule.Counter", counter, "Sub", none), Engine::MissingMemberError);
    EXPECT_THROW(registry.Create("HotfixModule.UIManager"), Engine::MissingMemberError); // static only
    EXPECT_TRUE(registry.HasType("HotfixModule.UIManager"));
    // The start of a registered name does not count; whole names are compared.
    EXPECT_FALSE(registry.HasType("HotfixModule.UI"));
}

TEST_F(TypeRegistryTest, ArgumentMismatchesAreClearErrors)
{
    auto& registry = Engine::TypeRegistry::Instance();
    Engine::Arguments wrongType { 12, 3.5 };
    Engine::Arguments tooFew { 12 };
    try {
        // Argument 0 is fine, so the handler has already stored the key when argument 1 is
        // rejected. The index in the message counts from 0.
        registry.InvokeStatic("HotfixModule.UIManager", "ShowWindow", wrongType);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "argument 1: expected std::string, got double");
    }
    try {
        registry.InvokeStatic("HotfixModule.UIManager", "ShowWindow", tooFew);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "argument 1 missing (1 given)");
    }
}
