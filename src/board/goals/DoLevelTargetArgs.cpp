#include "board/goals/DoLevelTargetArgs.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"

namespace MatchCore {

DoLevelTargetArgs DoLevelTargetArgs::GetTargetArgs(LevelTargetType kind, float x, float y, bool useAnim)
{
    DoLevelTargetArgs args(static_cast<int>(kind));
    args.SetPosition({ x, y, 0.f });
    args.SetUseAnim(useAnim);
    return args;
}

void DoLevelTargetArgs::SetPosition(Engine::Vector3 scenePosition)
{
    // The main camera is the first one drawn.
    const std::vector<Engine::Camera*> cameras = Engine::RenderSystem::Instance().CameraOrder();
    if (cameras.empty()) {
        pos = {};
        return;
    }
    const Engine::Camera& camera = *cameras.front();
    const Engine::Vector3 screen = camera.WorldToScreenPoint(scenePosition);
    const Engine::Rect pixels = camera.View().PixelRect(Engine::RenderSystem::Instance().ScreenSize());
    pos = { pixels.width > 0.f ? (screen.x - pixels.x) / pixels.width : 0.f,
        pixels.height > 0.f ? (screen.y - pixels.y) / pixels.height : 0.f, screen.z };
}

} // namespace MatchCore
