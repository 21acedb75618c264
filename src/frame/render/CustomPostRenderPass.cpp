#include "frame/render/CustomPostRenderPass.hpp"

#include "engine/render/LayerMask.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/scene/Layers.hpp"
#include "frame/render/CustomPostProMgr.hpp"

CustomPostRenderPass::CustomPostRenderPass(std::shared_ptr<Engine::Texture> rt)
    : _rt(std::move(rt))
{
}

void CustomPostRenderPass::AfterCamera(int, const Engine::CameraView& camera, Engine::RenderBackend& backend)
{
    if (Engine::LayerMask::Contains(camera.cullingMask, Engine::Layers::NameToLayer("RT")))
        return;
    if (!_rt || CustomPostProMgr::Instance().takeRtCount <= 0)
        return;
    backend.CaptureScreen(*_rt);
}
