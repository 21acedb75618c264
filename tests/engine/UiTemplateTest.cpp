/*
 * Loads a window from a JSON template and checks that its parts are found by path, react to the
 * pointer and are drawn in the right order. SetUp writes the template as an asset and instantiates
 * it, so both tests begin with a fresh window. The first follows a press through to the button and
 * a slider value through to its fill; the second reads the draw list that the canvas renderer
 * emits from the same tree.
 */
#include "engine/input/PointerInput.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTemplateTypes.hpp"
#include "support/EngineFixture.hpp"

#include <variant>

namespace {

using Engine::Vector2;
using namespace Engine::UI;

constexpr const char* kWindow = R"({
  "name": "TestWindow",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [{
    "name": "MiddleCanvas",
    "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
                   {"type": "GraphicRaycaster"}],
    "children": [
      {"name": "_OkButton",
       "components": [{"type": "RectTransform", "sizeDelta": [300, 120], "anchoredPosition": [0, -200]},
                      {"type": "Image", "color": [1, 0, 0]}, {"type": "Button", "pressedColor": [0.5, 0.5, 0.5]}],
       "children": [{"name": "_Text", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "Text", "text": "确定", "fontSize": 40, "alignment": "MiddleCenter", "raycastTarget": false}]}]},
      {"name": "Volume",
       "components": [{"type": "RectTransform", "sizeDelta": [400, 40], "anchoredPosition": [0, 200]},
                      {"type": "Image", "imageType": "Filled", "fillAmount": 0.25},
                      {"type": "Slider", "maxValue": 4, "value": 2, "fillRect": "Fill"}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]}
    ]}]
})";

class UiTemplateTest : public TestSupport::EngineFixture {
protected:
    UiTemplateTest()
        : TestSupport::EngineFixture(TestSupport::TempAssets::Yes)
    {
    }
    void SetUp() override
    {
        WriteAsset("UIPrefabs/TestWindow.json", kWindow);
        window = Engine::TemplateLibrary::Instance().Instantiate("UIPrefabs/TestWindow");
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // use the window unchecked.
        ASSERT_TRUE(window);
    }
    template <class T> T* Part(std::string_view path)
    {
        // The path starts below the window, so the window's own name is not part of it. A missing
        // part and a missing component both give null.
        Engine::Transform* t = window->transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }
    Engine::GameObject* window = nullptr;
};

TEST_F(UiTemplateTest, WindowsFindTheirPartsByNameAndTheyWork)
{
    auto* ok = Part<Button>("MiddleCanvas/_OkButton");
    auto* label = Part<Text>("MiddleCanvas/_OkButton/_Text");
    auto* slider = Part<Slider>("MiddleCanvas/Volume");
    ASSERT_TRUE(ok && label && slider);
    EXPECT_EQ(label->text(), "确定");
    // The template gives three numbers for this colour; alpha comes out as 1.
    EXPECT_EQ(ok->colors().pressedColor, (Engine::Color { 0.5f, 0.5f, 0.5f, 1.f }));
    // The centre of the 1080 x 1920 canvas, (540, 960), moved down by 200.
    EXPECT_EQ(ok->transform().position().XY(), (Vector2 { 540.f, 760.f }));

    int clicks = 0;
    ok->onClick().AddListener([&] { ++clicks; });
    // The button covers x 390 to 690 and y 700 to 820, so the point is inside it and inside the
    // label stretched over it. Press and release are both handled in one frame.
    Engine::PointerInput::Instance().Inject({ Engine::PointerEvent::Kind::Press, { 600, 790 }, 0 });
    Engine::PointerInput::Instance().Inject({ Engine::PointerEvent::Kind::Release, { 600, 790 }, 0 });
    StepFrames(1);
    EXPECT_EQ(clicks, 1) << "the label lets the press through to the button";

    ASSERT_TRUE(slider->fillRect());
    EXPECT_FLOAT_EQ(slider->value(), 2.f);
    // 2 of 4 puts the right anchor at half. The template names the fill by a child that is listed
    // after the slider itself.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.5f);
}

TEST_F(UiTemplateTest, CanvasesListTheirGraphicsInHierarchyOrder)
{
    Engine::DrawList list;
    CanvasRenderer::Instance().Emit(list);
    // Fatal on a wrong count, because the items are indexed below.
    ASSERT_EQ(list.Size(), 4u); // button, label, bar, fill
    const auto& items = list.Items();
    for (const auto& item : items) {
        EXPECT_EQ(item.space, Engine::DrawSpace::Overlay);
        EXPECT_EQ(item.sortingOrder, 5);
    }
    EXPECT_EQ(items[0].color, (Engine::Color { 1.f, 0.f, 0.f, 1.f }));
    const auto& text = std::get<Engine::TextShape>(items[1].shape);
    EXPECT_EQ(text.text, "确定");
    EXPECT_EQ(text.alignment, Engine::TextAnchor::MiddleCenter);
    // The label is stretched over the button, so its origin lands on the button's centre.
    EXPECT_EQ(items[1].transform.Apply({ 0.f, 0.f }), (Vector2 { 540.f, 760.f }));
    const auto& bar = std::get<Engine::QuadShape>(items[2].shape);
    EXPECT_FLOAT_EQ(bar.rect.width, 100.f) << "a quarter of the bar is filled";
    // The texture range shrinks to the same quarter as the width, 400 to 100, so the picture is
    // cut and not squeezed.
    EXPECT_FLOAT_EQ(bar.uv.width, 0.25f);

    window->transform().Find("MiddleCanvas/Volume")->gameObject().SetActive(false);
    Engine::DrawList after;
    CanvasRenderer::Instance().Emit(after);
    // The bar and its child both drop out, which leaves the button and its label.
    EXPECT_EQ(after.Size(), 2u);
}

} // namespace
