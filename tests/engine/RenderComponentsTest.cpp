/*
 * Follows sprite renderers and cameras from scene objects to the draws that the headless backend
 * records. The fixture makes three sprites, turns headless drawing on and lets templates find the
 * sprites by name. A test builds objects with AddSprite and AddCamera, steps frames, then reads
 * the last recorded frame through Last or Draws. Sorting order, layers and the camera stack decide
 * what appears there and in which sequence.
 */
#include "engine/render/Camera.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/headless/HeadlessRenderBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/templates/TemplateLibrary.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

class RenderComponentsTest : public TestSupport::EngineFixture {
protected:
    RenderComponentsTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        // The three sprites differ only in name. Their pivot is off centre horizontally, so a
        // mirrored or resized quad gets a visibly different rect.
        for (const char* name : { "a", "b", "c" }) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = name;
            sprite->rect = { 0.f, 0.f, 100.f, 50.f };
            sprite->pivot = { 0.25f, 0.5f };
            sprite->border = { 10.f, 10.f, 10.f, 10.f };
            sprites_[name] = sprite;
        }
        // Without this a headless run builds no frame, and Last would have nothing to show.
        RenderSystem::Instance().SetDrawHeadless(true);
        // Templates name their sprites as text, and this lookup turns the name into a sprite. An
        // unknown name gives null, which the template test relies on.
        RenderSystem::Instance().SetSpriteResolver(
            [this](std::string_view name) -> std::shared_ptr<const Sprite> {
                auto it = sprites_.find(std::string(name));
                return it == sprites_.end() ? nullptr : it->second;
            });
    }

    SpriteRenderer* AddSprite(
        const char* objectName, const char* sprite, int layer, int order, GameObject* parent = nullptr)
    {
        GameObject* object = SceneGraph::Instance().CreateGameObject(objectName, parent);
        object->SetLayer(layer);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // The map's index operator adds an empty entry for an unknown name, so a misspelt sprite
        // here would give a renderer without a sprite rather than an error.
        renderer->SetSprite(sprites_[sprite]);
        renderer->SetSortingOrder(order);
        return renderer;
    }
    Camera* AddCamera(const char* name, std::uint32_t mask, float depth = 0.f)
    {
        GameObject* object = SceneGraph::Instance().CreateGameObject(name);
        auto* camera = object->AddComponent<Camera>();
        camera->cullingMask = mask;
        camera->depth = depth;
        return camera;
    }
    const HeadlessRenderBackend::Frame& Last()
    {
        // The cast is unchecked and holds only while the render system runs on the headless
        // backend. The result refers to the backend's last frame, so read it again after stepping.
        return static_cast<HeadlessRenderBackend&>(RenderSystem::Instance().Backend()).LastFrame();
    }
    // "camera:sprite" for each draw of the last frame.
    std::vector<std::string> Draws()
    {
        std::vector<std::string> out;
        for (const auto& d : Last().draws) {
            const auto* quad = std::get_if<QuadShape>(&d.item.shape);
            // The number is the camera's place in the drawing order, not its depth. A shape that
            // is no quad, or a quad without a sprite, shows up as "?".
            out.push_back(std::to_string(d.camera) + ":" + (quad && quad->sprite ? quad->sprite->name : "?"));
        }
        return out;
    }

    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

TEST_F(RenderComponentsTest, LiveRenderersAreDrawnByTheCameraStack)
{
    Camera* main = AddCamera("Main", LayerMask::Bit(Layers::kItem));
    Camera* ui = AddCamera("UI", LayerMask::Bit(Layers::kUI));
    Camera* effect = AddCamera("Effect", LayerMask::Bit(Layers::kRT));
    ui->renderType = effect->renderType = Camera::RenderType::Overlay;
    main->MoveToEndOfStack(*ui);
    main->MoveToEndOfStack(*effect);
    AddSprite("b", "b", Layers::kItem, 2);
    AddSprite("a", "a", Layers::kItem, 1);
    // No camera here has this layer in its mask, so the object is live but never drawn.
    AddSprite("parked", "c", Layers::kUnrender, 0);
    AddSprite("hud", "c", Layers::kUI, 0);
    SpriteRenderer* off = AddSprite("off", "c", Layers::kItem, 0);
    off->SetEnabled(false);
    AddSprite("fx", "a", Layers::kRT, 0)->gameObject().SetActive(false);

    StepFrames(1);
    // Order 1 comes before order 2 although "b" was added first. The parked, disabled and inactive
    // sprites are missing, and the interface camera draws in pass 1.
    EXPECT_EQ(Draws(), (std::vector<std::string> { "0:a", "0:b", "1:c" }));
    // The effect camera still gets its pass although its one sprite is inactive.
    ASSERT_EQ(Last().cameras.size(), 3u);
    EXPECT_EQ(Last().cameras[1].clearFlags, CameraClearFlags::Nothing) << "overlay cameras never clear";

    // Moving the interface camera to the end of the stack draws it last.
    main->MoveToEndOfStack(*ui);
    // Moving a camera that is already in the stack must not list it twice; the base camera stays
    // first in the overall order.
    EXPECT_EQ(main->Stack(), (std::vector<Camera*> { effect, ui }));
    EXPECT_EQ(RenderSystem::Instance().CameraOrder(), (std::vector<Camera*> { main, effect, ui }));

    // An overlay camera outside every stack draws nothing; a destroyed one leaves the stack.
    GameObject::Destroy(&effect->gameObject());
    StepFrames(1);
    EXPECT_EQ(main->Stack(), (std::vector<Camera*> { ui }));
}

TEST_F(RenderComponentsTest, RenderersOfOneOrderDrawInTheOrderTheyLastSignedIn)
{
    AddCamera("Main", LayerMask::Bit(Layers::kItem));
    SpriteRenderer* a = AddSprite("a", "a", Layers::kItem, 0);
    SpriteRenderer* b = AddSprite("b", "b", Layers::kItem, 0);
    AddSprite("c", "c", Layers::kItem, 0);
    StepFrames(1);
    EXPECT_EQ(Draws(), (std::vector<std::string> { "0:a", "0:b", "0:c" }));
    // Signing out and in again puts a renderer at the end; one that signs out twice leaves once.
    a->SetEnabled(false);
    a->SetEnabled(true);
    // The renderer leaves the list when its object goes inactive, and disabling it afterwards must
    // not remove anything more. What remains is "c", then "a", which signed in last.
    b->gameObject().SetActive(false);
    b->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(Draws(), (std::vector<std::string> { "0:c", "0:a" }));
    // The component is enabled while its object is still inactive; the next line makes it live
    // again, and it joins behind "c".
    b->SetEnabled(true);
    b->gameObject().SetActive(true);
    GameObject::Destroy(&a->gameObject());
    // Destruction is not immediate, so the second frame is the one sure to be drawn without "a".
    StepFrames(2);
    EXPECT_EQ(Draws(), (std::vector<std::string> { "0:c", "0:b" }));
}

TEST_F(RenderComponentsTest, SpriteGeometryFollowsTransformPivotFlipAndSlicing)
{
    AddCamera("Main", LayerMask::kEverything);
    GameObject* parent = SceneGraph::Instance().CreateGameObject("Board");
    parent->transform().SetLocalPosition({ 1.f, 2.f, 0.f });
    parent->transform().SetLocalScale({ 2.f, 2.f, 1.f });
    SpriteRenderer* plain = AddSprite("plain", "a", 0, 0, parent);
    plain->transform().SetLocalPosition({ 0.5f, 0.f, 0.f });
    // Orders 0, 1 and 2 fix the sequence of the draws, so they can be picked by index below.
    SpriteRenderer* flipped = AddSprite("flipped", "a", 0, 1);
    flipped->SetFlipX(true);
    SpriteRenderer* sliced = AddSprite("sliced", "a", 0, 2);
    sliced->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
    sliced->SetSize({ 3.f, 2.f });
    StepFrames(1);

    ASSERT_EQ(Last().draws.size(), 3u);
    const auto& p = Last().draws[0];
    const auto& pq = std::get<QuadShape>(p.item.shape);
    EXPECT_EQ(pq.rect, (Rect { -0.25f, -0.25f, 1.f, 0.5f }))
        << "100 x 50 pixels at 100 per unit, pivot (0.25, 0.5)";
    // The parent's scale applies to the child's offset too: 1 + 2 * 0.5 = 2 in x and 2 in y. One
    // local unit further right lands 2 world units on, at 4.
    EXPECT_EQ(p.item.transform.Apply({ 0.f, 0.f }), (Vector2 { 2.f, 2.f }));
    EXPECT_EQ(p.item.transform.Apply({ 1.f, 0.f }), (Vector2 { 4.f, 2.f }));
    const auto& fq = std::get<QuadShape>(Last().draws[1].item.shape);
    // The span -0.25..0.75 around the pivot turns into -0.75..0.25; the quad also keeps the flag,
    // so the image itself is mirrored.
    EXPECT_EQ(fq.rect, (Rect { -0.75f, -0.25f, 1.f, 0.5f })) << "mirrored about the pivot";
    EXPECT_TRUE(fq.flipX);
    const auto& sq = std::get<QuadShape>(Last().draws[2].item.shape);
    // A sliced sprite takes its size from SetSize, and the pivot fractions apply to that: -0.25 *
    // 3 = -0.75 and -0.5 * 2 = -1.
    EXPECT_EQ(sq.rect, (Rect { -0.75f, -1.f, 3.f, 2.f }));
    EXPECT_TRUE(sq.sliced);
    // One pixel is 0.01 units, so the 10-pixel borders stay 0.1 units wide however far the sprite
    // is stretched.
    EXPECT_FLOAT_EQ(sq.borderScale, 0.01f);
}

TEST_F(RenderComponentsTest, TemplatesCarrySpriteRenderersAndCameras)
{
    // The first renderer sets its fields to values that can be told from the defaults. The second
    // has an unknown sprite, a colour that is not a list and a draw mode the loader rejects, to
    // show that bad fields fall back without spoiling the whole template.
    WriteAsset("Prefabs/Thing.json", R"({"layer": "Item", "components": [
        {"type": "Camera", "orthographicSize": 4, "cullingMask": ["Item", "UI"], "depth": 2,
         "clearFlags": "Nothing", "backgroundColor": [0, 0.5, 1], "renderType": "Overlay"}],
        "children": [{"layer": "Item", "components": [
            {"type": "SpriteRenderer", "sprite": "b", "color": [1, 0, 0, 0.5], "flipY": true,
             "sortingOrder": 7, "drawMode": "Sliced", "size": [2, 1], "shader": "Sprites/Additive"},
            {"type": "SpriteRenderer", "sprite": "missing", "color": "red", "drawMode": "Tiled"}]}]})");
    // Must exist before the template is instantiated, because the errors counted at the end are
    // logged during that call.
    TestSupport::LogCapture log;
    GameObject* thing = TemplateLibrary::Instance().Instantiate("Prefabs/Thing");
    ASSERT_NE(thing, nullptr);

    auto* camera = thing->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->orthographicSize, 4.f);
    EXPECT_EQ(camera->cullingMask, LayerMask::GetMask({ "Item", "UI" }));
    EXPECT_EQ(camera->depth, 2.f);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Nothing);
    // The template gives three colour components, and the missing alpha becomes 1.
    EXPECT_EQ(camera->backgroundColor, (Color { 0.f, 0.5f, 1.f, 1.f }));
    EXPECT_EQ(camera->renderType, Camera::RenderType::Overlay);

    auto renderers = thing->GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0]->sprite(), sprites_["b"]);
    EXPECT_EQ(renderers[0]->color(), (Color { 1.f, 0.f, 0.f, 0.5f }));
    EXPECT_TRUE(renderers[0]->flipY());
    EXPECT_EQ(renderers[0]->sortingOrder(), 7);
    EXPECT_EQ(renderers[0]->drawMode(), SpriteRenderer::DrawMode::Sliced);
    EXPECT_EQ(renderers[0]->size(), (Vector2 { 2.f, 1.f }));
    ASSERT_TRUE(renderers[0]->sharedMaterial());
    // Naming a shader in the template is enough to give the renderer a material of that kind.
    EXPECT_EQ(renderers[0]->sharedMaterial()->Kind(), ShaderKind::SpriteAdditive);
    EXPECT_FALSE(renderers[1]->sprite());
    EXPECT_EQ(renderers[1]->color(), Color::White()) << "a bad colour keeps the default";
    EXPECT_EQ(renderers[1]->drawMode(), SpriteRenderer::DrawMode::Simple);
    EXPECT_GE(log.Count(LogType::Error), 2u) << "the bad colour and draw mode are reported";
}

TEST_F(RenderComponentsTest, CameraPointConversionsUseItsTransform)
{
    Camera* camera = AddCamera("Main", LayerMask::kEverything);
    camera->transform().SetLocalPosition({ 1.f, 1.f, -10.f });
    // The point lies on the camera's axis, so it maps to the screen centre; z is the distance from
    // the camera, 0 - (-10) = 10.
    EXPECT_EQ(camera->WorldToScreenPoint({ 1.f, 1.f, 0.f }), (Vector3 { 540.f, 960.f, 10.f }));
    // The top-right pixel is half a view away: 5 units up and 5 * 0.5625 = 2.8125 right of (1, 1).
    // The distance 10 leads back to z = 0.
    EXPECT_EQ(camera->ScreenToWorldPoint({ 1080.f, 1920.f, 10.f }), (Vector3 { 3.8125f, 6.f, 0.f }));
    EXPECT_EQ(camera->aspect(), 0.5625f);
    EXPECT_EQ(camera->pixelWidth(), 1080.f);
}

TEST_F(RenderComponentsTest, OwnMaterialIsACopyOfTheShared)
{
    SpriteRenderer* a = AddSprite("a", "a", 0, 0);
    SpriteRenderer* b = AddSprite("b", "a", 0, 0);
    auto shared = std::make_shared<Material>("Sprites/Additive");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for the own material gives this renderer a private copy, and later calls return the
    // same copy, so the value set here can be read back. The shared material and the other
    // renderer must not see the change.
    a->material().SetFloat("_BoomOffsetX", 1.f);
    EXPECT_EQ(a->material().GetFloat("_BoomOffsetX"), 1.f);
    EXPECT_FALSE(shared->HasProperty("_BoomOffsetX"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->material().Kind(), ShaderKind::SpriteAdditive);
}

} // namespace
