#include "engine/render/Camera.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/templates/ComponentFactory.hpp"

#include <algorithm>

namespace Engine {

CameraView Camera::View() const
{
    CameraView view;
    Vector3 p = transform().position();
    view.position = { p.x, p.y };
    view.rotation = transform().rotation();
    view.orthographicSize = orthographicSize;
    view.viewport = rect;
    view.cullingMask = cullingMask;
    view.clearFlags = renderType == RenderType::Overlay ? CameraClearFlags::Nothing : clearFlags;
    view.backgroundColor = backgroundColor;
    return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    Vector2 s = View().WorldToScreenPoint(world.XY(), RenderSystem::Instance().ScreenSize());
    return { s.x, s.y, world.z - transform().position().z };
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    Vector2 w = View().ScreenToWorldPoint(screen.XY(), RenderSystem::Instance().ScreenSize());
    return { w.x, w.y, transform().position().z + screen.z };
}

float Camera::aspect() const
{
    return View().Aspect(RenderSystem::Instance().ScreenSize());
}
float Camera::pixelWidth() const
{
    return View().PixelRect(RenderSystem::Instance().ScreenSize()).width;
}
float Camera::pixelHeight() const
{
    return View().PixelRect(RenderSystem::Instance().ScreenSize()).height;
}

std::vector<Camera*> Camera::Stack() const
{
    std::vector<Camera*> live;
    for (const auto& ref : stack_)
        if (Camera* camera = ref.Get(); camera && camera->isActiveAndEnabled())
            live.push_back(camera);
    return live;
}

void Camera::MoveToEndOfStack(Camera& camera)
{
    RemoveFromStack(camera);
    stack_.emplace_back(&camera);
}

void Camera::RemoveFromStack(Camera& camera)
{
    std::erase_if(stack_, [&](const ComponentRef<Camera>& ref) { return ref.Get() == &camera || !ref; });
}

bool Camera::StackContains(const Camera& camera) const
{
    return std::any_of(stack_.begin(), stack_.end(), [&](const auto& ref) { return ref.Get() == &camera; });
}

void Camera::OnEnable()
{
    RenderSystem::Instance().Register(*this);
}

void Camera::OnDisable()
{
    // Scene teardown at quit must not make a render system just to sign out of it.
    if (Runtime::Current().Has<RenderSystem>())
        RenderSystem::Instance().Unregister(*this);
}

void Camera::RegisterTemplateType(ComponentFactory& factory)
{
    factory.Register("Camera", [](GameObject& object, const nlohmann::json& fields) {
        Camera* camera = object.AddComponent<Camera>();
        Json::ReadField(fields, "orthographicSize", camera->orthographicSize);
        Json::ReadField(fields, "depth", camera->depth);
        if (auto it = fields.find("cullingMask"); it != fields.end() && it->is_array()) {
            std::vector<std::string> names;
            Json::ReadField(fields, "cullingMask", names);
            camera->cullingMask = 0;
            for (const std::string& name : names) {
                int layer = Layers::NameToLayer(name);
                if (layer < 0)
                    Json::ReportBadField("cullingMask", "no layer named \"" + name + "\"");
                camera->cullingMask |= LayerMask::Bit(layer);
            }
        } else {
            Json::ReadField(fields, "cullingMask", camera->cullingMask);
        }
        TemplateFields::ReadEnum(fields, "clearFlags", camera->clearFlags,
            { { "SolidColor", CameraClearFlags::SolidColor }, { "Nothing", CameraClearFlags::Nothing } });
        TemplateFields::ReadEnum(fields, "renderType", camera->renderType,
            { { "Base", RenderType::Base }, { "Overlay", RenderType::Overlay } });
        TemplateFields::ReadColor(fields, "backgroundColor", camera->backgroundColor);
        TemplateFields::ReadRect(fields, "rect", camera->rect);
    });
}

} // namespace Engine
