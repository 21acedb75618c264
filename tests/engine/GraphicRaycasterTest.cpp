#include "UiTestScene.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasRenderer.hpp"
#include "engine/ui/EventSystem.hpp"

namespace {

using Engine::Vector2;
using namespace Engine::UI;

// Two canvases: "Front" (order 1, made first) holds button C; "Back" (order 0) holds buttons
// A and B, B a later sibling overlapping A, with a label on B.
class GraphicRaycasterTest : public UiTestScene {
protected:
    void SetUp() override
    {
        front = MakeCanvas("Front", 1);
        back = MakeCanvas("Back", 0);
        MakeElement<Button>("A", back, { 300, 300 }, { 400, 400 });
        b = MakeElement<Button>("B", back, { 500, 500 }, { 400, 400 });
        label = MakeElement("BLabel", &b->gameObject(), { 210, 210 }, { 100, 100 }); // (460..560) on screen
        MakeElement<Button>("C", front, { 450, 450 }, { 100, 100 }); // (400..500)
    }
    std::string TopAt(Vector2 p)
    {
        auto hits = EventSystem::Instance().RaycastAll(p);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }

    Engine::GameObject* front = nullptr;
    Engine::GameObject* back = nullptr;
    Button* b = nullptr;
    Image* label = nullptr;
};

TEST_F(GraphicRaycasterTest, TopmostElementByCanvasOrderThenHierarchy)
{
    struct Case {
        Vector2 point;
        const char* top;
    };
    const Case cases[] = {
        { { 150, 150 }, "A" },
        { { 299, 299 }, "A" },
        { { 310, 310 }, "B" },
        { { 420, 420 }, "C" },
        { { 500, 500 }, "C" },
        { { 510, 510 }, "BLabel" },
        { { 650, 650 }, "B" },
        { { 700, 700 }, "B" },
        { { 701, 701 }, "" },
        { { 900, 100 }, "" },
        { { 100, 499 }, "A" },
        { { 99.9f, 300 }, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopAt(c.point), c.top) << c.point.x << "," << c.point.y;

    auto all = EventSystem::Instance().RaycastAll({ 450, 450 });
    std::vector<std::string> names;
    for (auto& hit : all)
        names.push_back(hit.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string> { "C", "B", "A" }));
}

TEST_F(GraphicRaycasterTest, DisabledRaycasterAndNonTargetsBlockNothing)
{
    front->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopAt({ 420, 420 }), "B");
    label->SetRaycastTarget(false);
    EXPECT_EQ(TopAt({ 510, 510 }), "B");
    b->gameObject().SetActive(false);
    EXPECT_EQ(TopAt({ 510, 510 }), "");
    EXPECT_EQ(TopAt({ 310, 310 }), "A");

    front->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    front->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(TopAt({ 420, 420 }), "A") << "a lower canvas order goes below";
}

TEST_F(GraphicRaycasterTest, ScalerAndMovedElementsAreHitWhereTheyAre)
{
    // Halving the scale doubles the canvas: the same element covers half the pixels.
    back->GetComponent<CanvasScaler>()->SetReferenceResolution({ 2160, 3840 });
    EXPECT_EQ(TopAt({ 120, 120 }), "A") << "A spans 50..250 pixels now";
    EXPECT_EQ(TopAt({ 300, 300 }), "B") << "B spans 150..350 pixels now";
    EXPECT_EQ(TopAt({ 360, 360 }), "");

    back->GetComponent<CanvasScaler>()->SetReferenceResolution({ 1080, 1920 });
    // Local positions are relative to the canvas centre (540, 960).
    b->gameObject().transform().SetLocalPosition({ 360, -60, 0 });
    EXPECT_EQ(TopAt({ 1050, 1050 }), "B");
    EXPECT_EQ(TopAt({ 910, 910 }), "BLabel") << "children move with their parent";
    EXPECT_EQ(b->gameObject().GetComponent<RectTransform>()->anchoredPosition(), (Vector2 { 900, 900 }));
}

} // namespace

namespace {

TEST_F(UiTestScene, CameraCanvasesLiveInTheirCamerasWorld)
{
    Engine::GameObject* eye = Engine::SceneGraph::Instance().CreateGameObject("UICamera");
    eye->transform().SetPosition({ 10.f, 20.f, -10.f });
    auto* camera = eye->AddComponent<Engine::Camera>(); // 1920 px tall view = 10 units
    Engine::GameObject* canvas = MakeCanvas("UIWindowCanvas", 0);
    canvas->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    auto* button = MakeElement<Button>("Play", canvas, { 540 + 192, 960 }, { 192, 192 }); // right of centre

    EXPECT_NEAR(button->transform().position().x, 11.f, 1e-4f);
    EXPECT_NEAR(button->transform().position().y, 20.f, 1e-4f);
    auto hits = EventSystem::Instance().RaycastAll({ 540 + 192 + 90, 960 });
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, &button->gameObject());
    EXPECT_TRUE(EventSystem::Instance().RaycastAll({ 540 + 192 + 100, 960 }).empty());

    eye->transform().SetPosition({ 0.f, 0.f, -10.f });
    StepFrames(1); // the canvas follows its camera
    EXPECT_NEAR(button->transform().position().x, 1.f, 1e-4f);
    Engine::DrawList list;
    CanvasRenderer::Instance().Emit(list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].space, Engine::DrawSpace::World);
}

} // namespace
