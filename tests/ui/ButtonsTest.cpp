/*
 * Builds one prefab holding a long-press area, two toggles in a group and two tag buttons, then
 * checks how they react to presses. The constructor writes the prefab as JSON into temporary
 * assets and loads it, and the tests find its objects by name under the shared root. Presses are
 * made by calling the components directly, with injected pointer events added for the hold.
 * Results are read from callbacks, from the active flags of child objects and from a message on
 * the bus.
 */
#include "engine/bus/MessageBus.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "frame/assets/AssetBaseLoader.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/events/GameEvent.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/EngineFixture.hpp"
#include "ui/PressedEvent.hpp"
#include "ui/ToggleButton.hpp"
#include "ui/UITagButton.hpp"
#include "ui/UITypes.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;

namespace {

// The small buttons of the interface on a template of the test's.
class ButtonsTest : public TestSupport::EngineFixture {
protected:
    ButtonsTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        // The JSON names its components by type string, so the types are registered before LoadObj
        // turns the prefab into objects.
        UITypes::Register();
        WriteAsset("UIPrefabs/Buttons.json", R"({"name": "Buttons", "layer": "UI", "children": [
            {"name": "Hold", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "PressedEvent"}]},
            {"name": "Tabs", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "ButtonGroup"}], "children": [
                {"name": "A", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ToggleButton"}],
                 "children": [{"name": "HighLight", "layer": "UI", "active": false}, {"name": "Normal", "layer": "UI"}]},
                {"name": "B", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ToggleButton"}],
                 "children": [{"name": "HighLight", "layer": "UI", "active": false}, {"name": "Normal", "layer": "UI"}]}]},
            {"name": "T1", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Image"},
                {"type": "UITagButton", "ID": 1, "groupID": 7, "buttonName": "first"}]},
            {"name": "T2", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Image"},
                {"type": "UITagButton", "ID": 2, "groupID": 7, "buttonName": "second"}]}]})");
        root = ResourceManager::AssetLoader().LoadObj("UIPrefabs/Buttons");
        StepFrames(1);
    }

    template <class T> T* Get(const char* name)
    {
        // The name has to exist in the prefab, because the found transform is used without a null
        // check.
        return TransformExt::FindTransform(root->transform(), name)->gameObject().GetComponent<T>();
    }
    bool Active(const char* button, const char* part)
    {
        // The button is found first and the part beneath it, since A and B both have children
        // called HighLight and Normal and a search from root could not tell them apart.
        Engine::Transform* owner = TransformExt::FindTransform(root->transform(), button);
        return TransformExt::FindTransform(*owner, part)->gameObject().activeSelf();
    }

    Engine::GameObject* root = nullptr;
};

TEST_F(ButtonsTest, AHeldTouchFiresTheLongPressOnceASecondAndMovingCancels)
{
    auto* hold = Get<PressedEvent>("Hold");
    int fired = 0, cancelled = 0;
    hold->pressedCallBack = [&] { ++fired; };
    hold->pressCancelCallBack = [&] { ++cancelled; };
    auto& pointer = Engine::PointerInput::Instance();
    pointer.Inject({ Engine::PointerEvent::Kind::Press, { 10.f, 10.f }, Engine::PointerInput::kPrimary });
    Engine::UI::PointerEventData data;
    hold->OnPointerDown(data);
    // 1.05 s crosses the one-second mark once, which leaves about 0.05 s on the restarted timer,
    // under the 0.1 checked below.
    StepSeconds(1.05);
    EXPECT_EQ(fired, 1);
    EXPECT_LT(hold->GetPressedTime(), 0.1f) << "timing starts again";
    // The pointer goes from x = 10 to x = 60, far enough to cancel the hold. The timer then reads
    // exactly 0 and the earlier long press is not repeated.
    pointer.Inject({ Engine::PointerEvent::Kind::Drag, { 60.f, 10.f }, Engine::PointerInput::kPrimary });
    StepFrames(1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(hold->GetPressedTime(), 0.f);
    EXPECT_EQ(fired, 1);
}

TEST_F(ButtonsTest, OneToggleOfAGroupIsHighlighted)
{
    auto* a = Get<ToggleButton>("A");
    auto* b = Get<ToggleButton>("B");
    // The JSON sets no link between A and the ButtonGroup on its parent, so this shows that the
    // toggle got its group without one.
    ASSERT_EQ(a->group(), Get<ButtonGroup>("Tabs"));
    a->Press();
    EXPECT_TRUE(Active("A", "HighLight"));
    EXPECT_FALSE(Active("A", "Normal"));
    b->Press();
    EXPECT_TRUE(Active("B", "HighLight"));
    EXPECT_FALSE(Active("A", "HighLight"));
    EXPECT_TRUE(Active("A", "Normal"));
    // B is the lit one by now, yet the lookup returns A: losing the highlight does not clear isOn.
    EXPECT_EQ(Get<ButtonGroup>("Tabs")->GetHighLightButton(), a) << "members keep their own isOn";
}

TEST_F(ButtonsTest, ATagButtonAnnouncesItsClickAndItsGroupSelectsIt)
{
    auto* group = root->AddComponent<UITagButtonGroup>();
    // The same groupID as T1 and T2 carry in the prefab. The ID and the list are filled in before
    // Init.
    group->groupID = 7;
    group->tagButtonList = { Get<UITagButton>("T1"), Get<UITagButton>("T2") };
    std::vector<std::string> chosen;
    group->Init([&](UITagButton& button) { chosen.push_back(button.buttonName); });
    std::vector<int> heard;
    Engine::MessageBus::Instance().AddListener(::GameEvent::TAGBUTTON_CLICK,
        [&](const std::any& m) { heard.push_back(std::any_cast<TagButtonArg>(m).ID); });
    // One press reaches two receivers: the bus listener gets ID 2 and the group's callback gets
    // the button named "second".
    Get<UITagButton>("T2")->Press();
    EXPECT_EQ(heard, (std::vector<int> { 2 }));
    EXPECT_EQ(chosen, (std::vector<std::string> { "second" }));
    // The list holds IDs 1 and 2, so 9 selects nothing, the new callback stays uncalled and chosen
    // keeps its single entry.
    group->Set(9, [&](UITagButton&) { chosen.push_back("none"); });
    EXPECT_EQ(chosen.size(), 1u) << "no tab has that ID";
}

} // namespace
