#pragma once

#include "engine/core/FrameHooks.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh Runtime per test, the log captured, and a driven clock.
class FacilityTest : public ::testing::Test
{
protected:
    FacilityTest()
    {
        Engine::Debug::SetEcho(false);
        previousSink_ = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view line) {
            if (type == Engine::LogType::Error)
                errors.emplace_back(line);
        });
    }
    ~FacilityTest() override
    {
        Engine::Debug::SetSink(previousSink_);
        Engine::Debug::SetEcho(true);
    }

    // One frame of `dt` real seconds: the clock, then every phase after the fixed steps.
    void Frame(float dt = 0.02f)
    {
        Engine::Time::Instance().BeginFrame(dt);
        for (auto phase : { Engine::FramePhase::Update, Engine::FramePhase::Routines,
                 Engine::FramePhase::LateUpdate, Engine::FramePhase::Render, Engine::FramePhase::EndOfFrame })
            Engine::FrameHooks::Instance().Run(phase);
    }
    void Frames(int count, float dt = 0.02f)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    std::int64_t FrameCount() const { return Engine::Time::Instance().FrameCount(); }

    std::vector<std::string> errors;

private:
    Engine::Debug::Sink previousSink_;
    Engine::Runtime runtime_;
};
