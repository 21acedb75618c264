#pragma once

#include "frame/render/CustomPostRenderPass.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <memory>

namespace Engine {
class Texture;
}

// Switches the screen capture of the distortion effects on and off. Effects set TakeRT true when
// a distortion starts and false when it ends, so overlapping distortions keep the capture on
// until the last one ends. The capture lands in RT, a screen-sized render texture the
// distortion quads sample as "_RenderTexture".
class CustomPostProMgr final : public MonoSingleton<CustomPostProMgr> {
public:
    int takeRtCount = 0;
    std::shared_ptr<Engine::Texture> RT;
    bool transition = false; // a scene setting; no code sets it

    // Whether the capture runs: takeRtCount > 0.
    bool TakeRT() const { return takeRtCount > 0; }
    // true adds one to takeRtCount, false takes one off, never below 0.
    void SetTakeRT(bool value);
    // Adds one to takeRtCount.
    void TakeRenderTexture() { ++takeRtCount; }
    // Does nothing; kept for its callers.
    void SetShaderProperty() { }

    ~CustomPostProMgr() override;

protected:
    // Makes RT and puts the capture pass into the render system.
    void InitByAwake() override;

private:
    std::unique_ptr<CustomPostRenderPass> pass_;
};
