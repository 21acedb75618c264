#include "frame/render/RenderManager.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/render/StressReceiver.hpp"

#include <cmath>

namespace {

constexpr float kCameraZ = -10.f;
constexpr float kSceneSize = 5.f;
constexpr std::uint32_t kGameSceneMask = 0x6100; // layers 8 (Item), 13 (Effect), 14
constexpr std::uint32_t kMainSceneMask = 7168; // layers 10, 11, 12
constexpr std::uint32_t kMainSceneItemMask = 7424; // layers 8, 10, 11, 12
constexpr int kBoardLayer = 8;
constexpr int kMaskCanvasOrder = 1000; // above every window
const Engine::Color kMaskColour { 0.f, 0.f, 0.f, 0.7f };

Engine::Camera* MakeCamera(
    Engine::GameObject& parent, const char* name, Engine::Camera::RenderType type, std::uint32_t mask)
{
    Engine::GameObject* object = Engine::SceneGraph::Instance().CreateGameObject(name, &parent);
    object->transform().SetLocalPosition({ 0.f, 0.f, kCameraZ });
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->renderType = type;
    camera->orthographicSize = kSceneSize;
    camera->cullingMask = mask;
    return camera;
}

} // namespace

void RenderManager::InitByAwake()
{
    using Engine::Camera;
    using Engine::GameObject;
    using Engine::LayerMask;
    GameObject& self = gameObject();
    Camera* main = MakeCamera(self, "MainCamera", Camera::RenderType::Base,
        LayerMask::Bit(Engine::Layers::kDefault) | kGameSceneMask);
    Camera* effect
        = MakeCamera(self, "EffectCamera", Camera::RenderType::Overlay, LayerMask::GetMask({ "RT" }));
    Camera* ui = MakeCamera(self, "UICamera", Camera::RenderType::Overlay, LayerMask::GetMask({ "UI" }));
    main->MoveToEndOfStack(*effect);
    main->MoveToEndOfStack(*ui);
    MainCamera_ = main;
    EffectCamera_ = effect;
    UICamera_ = ui;
    MainCameraSR_ = main->gameObject().AddComponent<StressReceiver>();

    // The mask: a full-screen image on a canvas of its own, drawn by the interface camera over
    // every window. It darkens only; taps go through to what lies below.
    GameObject* maskObject = Engine::SceneGraph::Instance().CreateGameObject("UIMask", &self);
    maskObject->SetActive(false);
    maskObject->SetLayer(Engine::Layers::kUI);
    auto* canvas = maskObject->AddComponent<Engine::UI::Canvas>();
    canvas->SetRenderMode(Engine::UI::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(ui);
    canvas->SetSortingOrder(kMaskCanvasOrder);
    GameObject* imageObject = Engine::SceneGraph::Instance().CreateGameObject("Mask", maskObject);
    imageObject->SetLayer(Engine::Layers::kUI);
    auto* rect = imageObject->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchorMin({ 0.f, 0.f });
    rect->SetAnchorMax({ 1.f, 1.f });
    rect->SetSizeDelta({ 0.f, 0.f });
    auto* image = imageObject->AddComponent<Engine::UI::Image>();
    image->SetColor(kMaskColour);
    image->SetRaycastTarget(false);
    maskMaterial_ = std::make_shared<Engine::Material>("UI/HighlightMask");
    image->SetMaterial(maskMaterial_);
    UIMask_ = image;
}

Engine::GameObject& RenderManager::MaskRoot() const
{
    return UIMask()->transform().parent()->gameObject();
}

void RenderManager::SetRenderer(int index)
{
    rendererIndex_ = index;
}

void RenderManager::SetStartScene()
{
    SetRenderer(0);
    if (Engine::Camera* effect = EffectCamera())
        effect->SetEnabled(false);
}

void RenderManager::SetGameScene()
{
    if (Engine::Camera* main = MainCamera()) {
        main->cullingMask = kGameSceneMask;
        main->orthographicSize = kSceneSize;
    }
    SetRenderer(0);
    if (Engine::Camera* effect = EffectCamera())
        effect->SetEnabled(true);
}

void RenderManager::SetMainScene(Engine::Vector3)
{
    SetMainScene();
    if (Engine::Camera* main = MainCamera())
        main->cullingMask = kMainSceneMask;
}

void RenderManager::SetMainScene()
{
    if (Engine::Camera* main = MainCamera()) {
        main->transform().SetLocalPosition({ 0.f, 0.f, kCameraZ });
        main->orthographicSize = kSceneSize;
        main->cullingMask = kMainSceneItemMask;
    }
    SetRenderer(0);
    if (Engine::Camera* effect = EffectCamera())
        effect->SetEnabled(false);
}

void RenderManager::ShowUIMask(Engine::Vector3 point)
{
    Engine::Camera* ui = UICamera();
    Engine::Camera* main = MainCamera();
    Engine::Camera* effect = EffectCamera();
    if (!ui || !main || !effect || !UIMask())
        return;
    Engine::Vector3 screen = ui->WorldToScreenPoint(point);
    maskMaterial_->SetVector("_CullCenter", { screen.x, screen.y, 0.f });
    MaskRoot().SetActive(true);
    maskMaterial_->SetFloat(
        "_HighlightRadius", HighlightRadius(Engine::RenderSystem::Instance().ScreenSize().x));
    main->MoveToEndOfStack(*effect);
    effect->cullingMask |= Engine::LayerMask::Bit(kBoardLayer);
}

void RenderManager::HideUIMask()
{
    Engine::Camera* ui = UICamera();
    Engine::Camera* main = MainCamera();
    Engine::Camera* effect = EffectCamera();
    if (!ui || !main || !effect || !UIMask())
        return;
    MaskRoot().SetActive(false);
    main->MoveToEndOfStack(*ui);
    effect->cullingMask &= ~Engine::LayerMask::Bit(kBoardLayer);
}

void RenderManager::Shake(float stress, float fade, float duration)
{
    if (StressReceiver* receiver = MainCameraSR())
        receiver->InduceStress(stress, fade, duration);
}

CameraRect RenderManager::GetCameraRect() const
{
    Engine::Camera* main = MainCamera();
    if (!main)
        return { {}, {}, {}, {} };
    Engine::Vector3 p = main->transform().position();
    float turn = main->transform().rotation() * Engine::Mathf::Deg2Rad;
    Engine::Vector2 right { std::cos(turn), std::sin(turn) };
    Engine::Vector2 up { -right.y, right.x };
    float halfHeight = main->orthographicSize;
    float halfWidth = halfHeight * main->aspect();
    Engine::Vector2 c { p.x, p.y };
    return { c - right * halfWidth + up * halfHeight, c + right * halfWidth + up * halfHeight,
        c - right * halfWidth - up * halfHeight, c + right * halfWidth - up * halfHeight };
}
