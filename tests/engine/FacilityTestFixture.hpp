#pragma once

#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The engine fixture with the log captured and frame counts at hand.
class FacilityTest : public TestSupport::EngineFixture {
protected:
    void Frame(float dt = Engine::Time::kFixedDeltaTime) { StepFrames(1, dt); }
    void Frames(int count, float dt = Engine::Time::kFixedDeltaTime) { StepFrames(count, dt); }
    std::int64_t FrameCount() const { return Engine::Time::Instance().FrameCount(); }

    // The error lines logged so far.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const auto& line : log_.lines)
            if (line.type == Engine::LogType::Error)
                errors.push_back(line.text);
        return errors;
    }

private:
    TestSupport::LogCapture log_;
};
