#include "frame/localui/LocalBaseWindow.hpp"

#include "engine/ui/Canvas.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <string>

void LocalBaseWindow::Show(const std::any&) { }

void LocalBaseWindow::UseInterfaceCamera(Engine::UI::Canvas& canvas)
{
    canvas.SetRenderMode(Engine::UI::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(RenderManager::Instance().UICamera());
}

Engine::GameObject* LocalBaseWindow::FindPartObject(std::string_view name) const
{
    Engine::Transform* part = TransformExt::FindTransform(transform(), name);
    if (!part) {
        LogMissing(name);
        return nullptr;
    }
    return &part->gameObject();
}

void LocalBaseWindow::LogMissing(std::string_view name) const
{
    LogManager::LogError(gameObject().name() + ": the template has no working " + std::string(name));
}
