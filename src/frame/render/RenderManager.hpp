#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "frame/render/CameraRect.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <memory>

namespace Engine {
class Camera;
class Material;
namespace UI {
class Image;
}
} // namespace Engine
class StressReceiver;

// The game's three cameras and the highlight mask. The main camera draws the scene (board,
// map), the effect camera distortion quads (and, while the mask shows, the board above it), the
// interface camera the windows; the effect and interface cameras draw stacked on the main one.
// The rig is built as children of the manager's persistent object when it wakes: the main
// camera at (0, 0, -10) with a StressReceiver, the interface camera beside it, and a full-screen
// mask canvas drawn by the interface camera, hidden.
class RenderManager final : public MonoSingleton<RenderManager> {
public:
    Engine::Camera* MainCamera() const { return MainCamera_.Get(); }
    Engine::Camera* UICamera() const { return UICamera_.Get(); }
    Engine::Camera* EffectCamera() const { return EffectCamera_.Get(); }
    StressReceiver* MainCameraSR() const { return MainCameraSR_.Get(); }
    Engine::UI::Image* UIMask() const { return UIMask_.Get(); }
    // A flag the scene code sets (true on the main map).
    bool IsMainScene = false;

    // The start scene: renderer 0, effect camera off.
    void SetStartScene();
    // The cameras' pipeline renderer. There is one pipeline; the index is kept for callers.
    void SetRenderer(int index);
    int RendererIndex() const { return rendererIndex_; }
    // The level scene: main camera on layers 8, 13, 14 (0x6100), size 5, renderer 0, effect
    // camera on.
    void SetGameScene();
    // The main map: main camera at (0, 0, -10), size 5, renderer 0, effect camera off; culling
    // layers 10, 11, 12 (7168) with a target (which is not used), else 8, 10, 11, 12 (7424).
    void SetMainScene(Engine::Vector3 targetPos);
    void SetMainScene();

    // Shows the mask with its hole at the screen point of `point` (through the interface camera)
    // and a radius of screen width x 100 / 1080 pixels; the effect camera goes to the end of the
    // main camera's stack and also draws layer 8, so the board shows above the mask.
    void ShowMask(Engine::Vector3 point) { ShowUIMask(point); }
    void ShowUIMask(Engine::Vector3 point);
    // Hides the mask; the interface camera goes to the end of the stack and the effect camera
    // stops drawing layer 8.
    void HideMask() { HideUIMask(); }
    void HideUIMask();

    // A camera shake: StressReceiver::InduceStress on the main camera.
    void Shake(float stress, float fade, float duration);
    // The main camera's four view corners in the scene.
    CameraRect GetCameraRect() const;

    // The hole's radius in pixels for a screen `screenWidth` pixels wide.
    static float HighlightRadius(float screenWidth) { return screenWidth * 100.f / 1080.f; }

protected:
    void InitByAwake() override;

private:
    // The mask's canvas object, which showing and hiding switch. Only while UIMask() exists.
    Engine::GameObject& MaskRoot() const;

    Engine::ComponentRef<Engine::Camera> MainCamera_;
    Engine::ComponentRef<Engine::Camera> UICamera_;
    Engine::ComponentRef<Engine::Camera> EffectCamera_;
    Engine::ComponentRef<StressReceiver> MainCameraSR_;
    Engine::ComponentRef<Engine::UI::Image> UIMask_;
    std::shared_ptr<Engine::Material> maskMaterial_;
    int rendererIndex_ = 0;
};
