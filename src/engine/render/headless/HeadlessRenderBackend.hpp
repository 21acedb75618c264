#pragma once

#include "engine/render/RenderBackend.hpp"

#include <vector>

namespace Engine {

// Draws nothing and keeps what it was asked: the items of the last finished frame per camera
// pass, with the map to screen pixels each was drawn with, and the captures. Tests read it.
class HeadlessRenderBackend final : public RenderBackend {
public:
    struct Draw {
        int camera = 0; // pass index; -1 for the overlay pass
        DrawItem item;
        Affine2 toScreen;
    };
    struct Capture {
        int afterCamera = 0; // the pass that had drawn last
        std::string target; // the render texture's name
    };
    struct Frame {
        std::vector<CameraView> cameras; // in pass order, without the overlay pass
        std::vector<Draw> draws; // in drawing order
        std::vector<Capture> captures;
    };

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png, int width, int height) override;
    std::shared_ptr<Texture> CreateRenderTexture(std::string name, int width, int height) override;

    void BeginFrame() override;
    void BeginCamera(int index, const CameraView& view) override;
    void Draw(const DrawItem& item, const Affine2& toScreen) override;
    void EndCamera() override { }
    void EndFrame() override;
    void CaptureScreen(Texture& target) override;
    Image ReadFrame() override { return {}; }

    // The last finished frame; empty before the first.
    const Frame& LastFrame() const { return last_; }
    int FramesDrawn() const { return framesDrawn_; }

private:
    Frame current_;
    Frame last_;
    int camera_ = 0;
    int framesDrawn_ = 0;
};

} // namespace Engine
