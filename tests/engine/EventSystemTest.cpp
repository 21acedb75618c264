/*
 * Drives UI widgets with simulated pointer events and checks clicks, selection, drags and value
 * changes. The fixture puts one button on a canvas; later tests add a trigger pad, a toggle and a
 * slider. Events are sent at screen positions and frames are stepped before most results are
 * checked; several events sent within one frame are handled one by one, in order.
 */
#include "UiTestScene.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

#include <string>
#include <vector>

namespace {

using Engine::Vector2;
using Kind = Engine::PointerEvent::Kind;
using namespace Engine::UI;

class EventSystemTest : public UiTestScene {
protected:
    void SetUp() override
    {
        canvas = MakeCanvas("Canvas", 0);
        button = MakeElement<Button>("Button", canvas, { 200, 200 }, { 200, 100 }); // 100..300 x 150..250
        button->onClick().AddListener([this] { ++clicks; });
        // It covers the middle of the button, so presses at (200, 200) land on it and reach the
        // button by bubbling up.
        MakeElement("Icon", &button->gameObject(), { 100, 50 }, { 50, 50 }); // a child without handlers
    }

    Engine::GameObject* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, ClicksNeedPressAndReleaseOnTheSameButton)
{
    struct Case {
        const char* what;
        Vector2 press;
        Vector2 release;
        // 0 is the primary pointer; kSecondary must not click.
        int pointer;
        int clicks;
    };
    const Case cases[] = {
        { "tap", { 200, 200 }, { 200, 200 }, 0, 1 },
        { "tap on a child bubbles up", { 200, 200 }, { 210, 205 }, 0, 1 },
        { "released outside", { 200, 200 }, { 500, 500 }, 0, 0 },
        { "pressed outside", { 500, 500 }, { 200, 200 }, 0, 0 },
        { "secondary button", { 200, 200 }, { 200, 200 }, Engine::PointerInput::kSecondary, 0 },
    };
    // The button is shared by the cases, so each starts from a zero count and ends with its
    // pointer released.
    for (const Case& c : cases) {
        clicks = 0;
        Pointer(Kind::Press, c.press, c.pointer);
        StepFrames(1);
        Pointer(Kind::Release, c.release, c.pointer);
        StepFrames(1);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    clicks = 0;
    button->SetInteractable(false);
    Tap({ 200, 200 });
    EXPECT_EQ(clicks, 0) << "not interactable";
}

TEST_F(EventSystemTest, PressSelectsAndPressedStateFollowsThePointer)
{
    Pointer(Kind::Press, { 200, 200 });
    StepFrames(1);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(EventSystem::Instance().currentSelectedGameObject(), &button->gameObject());
    // Dragging off does not end the press: returning before the release still gives the click
    // counted below.
    Pointer(Kind::Drag, { 600, 600 });
    StepFrames(1);
    EXPECT_FALSE(button->IsPressed()) << "dragged off";
    Pointer(Kind::Drag, { 200, 200 });
    StepFrames(1);
    EXPECT_TRUE(button->IsPressed()) << "back over it";
    Pointer(Kind::Release, { 200, 200 });
    StepFrames(1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);

    // The selection stays until a press lands elsewhere; the query answers within the frame.
    EXPECT_EQ(EventSystem::Instance().currentSelectedGameObject(), &button->gameObject());
    Pointer(Kind::Press, { 800, 800 });
    EXPECT_EQ(EventSystem::Instance().currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, PressedColourFadesInRealTime)
{
    ColorBlock colors;
    colors.pressedColor = { 0.5f, 0.5f, 0.5f, 1.f };
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    auto* image = button->gameObject().GetComponent<Image>();
    Pointer(Kind::Press, { 200, 200 });
    StepFrames(2, 0.05f); // the fade starts with the press and runs from the next frame
    // One 0.05 s step of the 0.1 s fade is half way from 1 to 0.5; the steps after it pass the end
    // and stay there.
    EXPECT_FLOAT_EQ(image->tint().r, 0.75f);
    StepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(image->tint().r, 0.5f);
}

TEST_F(EventSystemTest, TriggersReceiveDownUpAndDragsPastTheThreshold)
{
    auto* pad = MakeElement<EventTrigger>("Pad", canvas, { 600, 600 }, { 200, 200 });
    std::vector<std::string> seen;
    // Only the first pair is spelled out: the list's element type is deduced from it, and the
    // braced ones convert to it.
    for (auto [type, name] : { std::pair { EventTrigger::EventTriggerType::PointerDown, "down" },
             { EventTrigger::EventTriggerType::PointerUp, "up" },
             { EventTrigger::EventTriggerType::PointerClick, "click" },
             { EventTrigger::EventTriggerType::BeginDrag, "begin" },
             { EventTrigger::EventTriggerType::Drag, "drag" },
             { EventTrigger::EventTriggerType::EndDrag, "end" } })
        pad->AddEntry(type, [&seen, n = std::string(name)](PointerEventData&) { seen.push_back(n); });

    Pointer(Kind::Press, { 600, 600 });
    Pointer(Kind::Drag, { 605, 600 }); // below the threshold
    // 15 pixels from the press starts the drag, and this same event also reports a first drag
    // step.
    Pointer(Kind::Drag, { 615, 600 });
    Pointer(Kind::Drag, { 620, 600 });
    Pointer(Kind::Release, { 620, 600 });
    StepFrames(1);
    // The release gives up, then click, since it is still over the pad, then end; both drags sent
    // in one frame arrive.
    EXPECT_EQ(seen, (std::vector<std::string> { "down", "begin", "drag", "drag", "up", "click", "end" }));
}

TEST_F(EventSystemTest, ToggleFlipsAndSliderFollowsThePointer)
{
    auto* toggle = MakeElement<Toggle>("Toggle", canvas, { 600, 200 }, { 100, 100 });
    auto* check = MakeElement("Check", &toggle->gameObject(), { 50, 50 }, { 40, 40 });
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    std::vector<bool> changes;
    toggle->onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    // A new toggle is on, so the first tap turns it off and disables its graphic.
    Tap({ 600, 200 });
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Tap({ 600, 200 });
    EXPECT_EQ(changes, (std::vector<bool> { false, true }));

    auto* slider = MakeElement<Slider>("Slider", canvas, { 540, 1000 }, { 400, 40 }); // 340..740
    // Zero size leaves the width to the anchors: at 5 of 10 the fill spans half of the 400 pixel
    // track, 200.
    auto* fill = MakeElement("Fill", &slider->gameObject(), { 200, 20 }, { 0, 0 });
    slider->SetFillRect(&fill->rectTransform());
    slider->SetMinValue(0.f);
    slider->SetMaxValue(10.f);
    slider->SetWholeNumbers(true);
    // (440 - 340) / 400 is 0.25, which is 2.5 of 10; the half rounds up to 3, not to the even 2.
    Pointer(Kind::Press, { 440, 1000 });
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 3.f) << "a quarter of the track, rounded";
    Pointer(Kind::Drag, { 700, 1000 });
    Pointer(Kind::Drag, { 900, 1000 });
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10.f) << "clamped at the end";
    EXPECT_FLOAT_EQ(fill->rectTransform().anchorMax().x, 1.f);
    slider->SetValue(5.f);
    EXPECT_FLOAT_EQ(fill->rectTransform().rect().width, 200.f);
}

} // namespace
