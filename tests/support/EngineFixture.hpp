#pragma once

// The base fixture of engine and game tests:
//
//     class BoardTest : public TestSupport::EngineFixture {};
//     TEST_F(BoardTest, Falls) { ...; StepFrames(10); ... }
//
// Each test gets a fresh Engine::Runtime whose data and cache folders live in a new temporary
// folder (removed afterwards), so no state leaks between tests. The clock only moves through
// StepFrames / StepSeconds. A fixture built with `EngineFixture(TempAssets::Yes)` also points the
// assets folder at an empty temporary one that WriteAsset fills.
// TearDown quits the loop (OnApplicationQuit, then every object's OnDisable and OnDestroy) while
// every service and every member of the test's fixture still exists; a fixture that overrides
// TearDown calls EngineFixture::TearDown() last. The Runtime and the folder go in the destructor.

#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/loop/MainLoop.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace TestSupport {

enum class TempAssets { No, Yes };

class EngineFixture : public ::testing::Test {
protected:
    // `headless` false draws for real (through SDL's offscreen driver under ctest).
    explicit EngineFixture(TempAssets assets = TempAssets::No, bool headless = true)
    {
        Engine::RuntimeOptions options;
        options.headless = headless;
        options.dataDir = root_ / "data";
        options.cacheDir = root_ / "cache";
        std::filesystem::create_directories(options.dataDir);
        std::filesystem::create_directories(options.cacheDir);
        if (assets == TempAssets::Yes) {
            options.assetsDir = root_ / "assets";
            std::filesystem::create_directories(options.assetsDir);
        }
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }

    void TearDown() override { Engine::MainLoop::Instance().Quit(); }

    ~EngineFixture() override { runtime_.reset(); }

    Engine::Runtime& runtime() { return *runtime_; }
    // The temporary folder holding data/, cache/ and (with TempAssets::Yes) assets/.
    const std::filesystem::path& tempRoot() const { return root_; }
    const std::filesystem::path& dataDir() const { return runtime_->Options().dataDir; }
    const std::filesystem::path& assetsDir() const { return runtime_->Options().assetsDir; }

    // Writes `text` to assetsDir()/relativePath, making folders as needed.
    void WriteAsset(const std::filesystem::path& relativePath, std::string_view text)
    {
        const auto path = assetsDir() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Runs `count` frames of `frameSeconds` real seconds each.
    void StepFrames(int count, float frameSeconds = Engine::Time::kFixedDeltaTime)
    {
        Engine::MainLoop::Instance().RunFrames(count, frameSeconds);
    }

    // Runs frames of `frameSeconds` until `seconds` real seconds have passed; the last frame is
    // shorter when `seconds` is not a multiple.
    void StepSeconds(double seconds, float frameSeconds = Engine::Time::kFixedDeltaTime)
    {
        double left = seconds;
        while (left > 1e-6) {
            const float frame = left < frameSeconds ? static_cast<float>(left) : frameSeconds;
            Engine::MainLoop::Instance().RunFrame(frame);
            left -= frame;
        }
    }

private:
    TempFolder temp_;
    const std::filesystem::path& root_ = temp_.Path();
    std::unique_ptr<Engine::Runtime> runtime_;
};

} // namespace TestSupport
