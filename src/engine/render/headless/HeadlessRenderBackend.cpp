/*
 * Records a frame's cameras, draws and captures instead of rendering them. Calls after BeginFrame
 * fill one record, and EndFrame swaps it with the published one, so LastFrame shows finished
 * frames only.
 */
#include "engine/render/headless/HeadlessRenderBackend.hpp"

#include "engine/core/Log.hpp"

#include <system_error>
#include <utility>

namespace Engine {
namespace {
class HeadlessTexture final : public Texture {
public:
    HeadlessTexture(std::string name, int width, int height, bool target)
        : Texture(std::move(name), width, height, target)
    {
    }
};
} // namespace

std::shared_ptr<Texture> HeadlessRenderBackend::LoadTexture(
    const std::filesystem::path& png, int width, int height)
{
    // With an error_code the file test answers false for an unreachable path instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(png, error)) {
        Debug::LogError("render: no texture file " + png.string());
        return nullptr;
    }
    return std::make_shared<HeadlessTexture>(png.string(), width, height, false);
}

std::shared_ptr<Texture> HeadlessRenderBackend::CreateRenderTexture(std::string name, int width, int height)
{
    return std::make_shared<HeadlessTexture>(std::move(name), width, height, true);
}

void HeadlessRenderBackend::BeginFrame()
{
    // The buffers of the frame before last are reused.
    current_.cameras.clear();
    current_.draws.clear();
    current_.captures.clear();
}

void HeadlessRenderBackend::BeginCamera(int index, const CameraView& view)
{
    // Draws and captures are tagged with this index, so it is stored for the overlay pass too.
    camera_ = index;
    if (index >= 0)
        current_.cameras.push_back(view);
}

void HeadlessRenderBackend::Draw(const DrawItem& item, const Affine2& toScreen)
{
    current_.draws.push_back({ camera_, item, toScreen });
}

void HeadlessRenderBackend::EndFrame()
{
    // Swapping instead of copying lets both records keep their allocated buffers; current_ holds
    // stale data until BeginFrame clears it.
    std::swap(last_, current_);
    ++framesDrawn_;
}

void HeadlessRenderBackend::CaptureScreen(Texture& target)
{
    current_.captures.push_back({ camera_, target.Name() });
}

} // namespace Engine
