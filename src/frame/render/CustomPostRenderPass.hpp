#pragma once

#include "engine/render/RenderFeature.hpp"

#include <memory>

namespace Engine {
class Texture;
}

// The screen capture for distortion effects: after each camera that does not draw the layer
// "RT" (where the distortion quads are), while a distortion has asked for it, the picture drawn
// so far is copied into the capture texture that those quads sample.
class CustomPostRenderPass final : public Engine::RenderFeature {
public:
    // `rt` receives the picture; the pass keeps it alive.
    explicit CustomPostRenderPass(std::shared_ptr<Engine::Texture> rt);

    void AfterCamera(
        int cameraIndex, const Engine::CameraView& camera, Engine::RenderBackend& backend) override;

private:
    std::shared_ptr<Engine::Texture> _rt;
};
