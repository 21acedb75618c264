#pragma once

#include "engine/render/CameraView.hpp"

namespace Engine {

class RenderBackend;

// A custom pass the render system runs for every camera, right after that camera has drawn its
// items (before the next camera of the frame starts). Registered with RenderSystem::AddFeature;
// the owner removes it before it goes away.
class RenderFeature {
public:
    virtual ~RenderFeature() = default;
    // `cameraIndex` counts the frame's cameras from 0 in drawing order.
    virtual void AfterCamera(int cameraIndex, const CameraView& camera, RenderBackend& backend) = 0;
};

} // namespace Engine
