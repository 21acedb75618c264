#include "frame/render/CustomPostProMgr.hpp"

#include "engine/render/RenderSystem.hpp"
#include "frame/render/CustomPostRenderPass.hpp"

CustomPostProMgr::~CustomPostProMgr()
{
    // Also when the scene is freed without hooks: the render system must not keep the pass.
    if (pass_ && Engine::Runtime::Exists() && Engine::Runtime::Current().Has<Engine::RenderSystem>())
        Engine::RenderSystem::Instance().RemoveFeature(*pass_);
}

void CustomPostProMgr::SetTakeRT(bool value)
{
    if (value)
        ++takeRtCount;
    else if (takeRtCount > 0)
        --takeRtCount;
}

void CustomPostProMgr::InitByAwake()
{
    Engine::RenderSystem& render = Engine::RenderSystem::Instance();
    Engine::Vector2 screen = render.ScreenSize();
    RT = render.Backend().CreateRenderTexture("RT", static_cast<int>(screen.x), static_cast<int>(screen.y));
    pass_ = std::make_unique<CustomPostRenderPass>(RT);
    render.AddFeature(*pass_);
}
