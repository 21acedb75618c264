#pragma once

#include "engine/render/CameraView.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class ComponentFactory;

// An orthographic camera looking down the scene's z axis from its object's position, turned by
// its object's rotation. A base camera clears and draws first (lower depth first); overlay
// cameras draw only as part of a base camera's stack, right after it, without clearing. Screen
// points are logical-screen pixels, origin bottom-left; z of a screen point is the distance in
// front of the camera.
class Camera final : public Component {
public:
    enum class RenderType { Base, Overlay };

    float orthographicSize = 5.f; // half the view height, scene units
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor { 0.f, 0.f, 0.f, 1.f };
    Rect rect { 0.f, 0.f, 1.f, 1.f }; // viewport, 0..1 of the screen
    RenderType renderType = RenderType::Base;

    // The pass this camera draws now (position and rotation from its transform).
    CameraView View() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    float aspect() const;
    float pixelWidth() const;
    float pixelHeight() const;

    // The overlay cameras drawn after this base camera, in order; cameras that went away or are
    // not live are skipped.
    std::vector<Camera*> Stack() const;
    // Appends `camera` to the stack, or moves it to the end when it is already there.
    void MoveToEndOfStack(Camera& camera);
    void RemoveFromStack(Camera& camera);
    bool StackContains(const Camera& camera) const;

    // Registers "Camera" for templates. Fields (all optional): "orthographicSize",
    // "cullingMask" (a number, or an array of layer names), "depth", "clearFlags" ("SolidColor"
    // or "Nothing"), "backgroundColor" ([r, g, b, a]), "rect" ([x, y, w, h]), "renderType"
    // ("Base" or "Overlay").
    static void RegisterTemplateType(ComponentFactory& factory);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ComponentRef<Camera>> stack_;
};

} // namespace Engine
