#include "engine/core/AnimationCurve.hpp"

#include "engine/core/PerlinNoise.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::AnimationCurve;

TEST(AnimationCurve, HermitePiecesThroughTheKeysAndFlatEnds)
{
    AnimationCurve line = AnimationCurve::Linear(0.f, 1.f, 2.f, 0.f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.f), 1.f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(5.f), 0.f);

    // Flat tangents: an ease, symmetric about the middle.
    AnimationCurve ease({ { 1.f, 0.f, 0.f, 0.f }, { 0.f, 0.f, 0.f, 0.f }, { 0.5f, 1.f, 0.f, 0.f } });
    EXPECT_FLOAT_EQ(ease.keys().front().time, 0.f) << "keys are sorted";
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.5f);
    EXPECT_NEAR(ease.Evaluate(0.125f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.f), 0.f);
}

TEST(AnimationCurve, ReadsFromTemplatesLeniently)
{
    TestSupport::LogCapture log;
    AnimationCurve curve;
    Engine::Json::ReadRecord(
        nlohmann::json::parse(R"({"keys": [{"time": 1, "value": "2"}, {"time": 0}]})"), curve);
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 2.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.f), 0.f);
    Engine::Json::ReadRecord(nlohmann::json::parse(R"({"keys": 3})"), curve);
    EXPECT_EQ(curve.keys().size(), 2u) << "a bad value keeps the keys";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST(PerlinNoise, SmoothBoundedAndRepeatable)
{
    EXPECT_FLOAT_EQ(Engine::PerlinNoise(3.f, 7.f), 0.5f) << "whole-number points";
    float previous = Engine::PerlinNoise(0.3f, 0.f);
    float lo = 1.f, hi = 0.f;
    for (int i = 1; i < 2000; ++i) {
        float v = Engine::PerlinNoise(0.3f + i * 0.01f, 1.7f);
        float w = Engine::PerlinNoise(0.3f + (i - 1) * 0.01f, 1.7f);
        EXPECT_LT(std::fabs(v - w), 0.05f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.f);
    EXPECT_LE(hi, 1.f);
    EXPECT_GT(hi - lo, 0.4f) << "it does vary";
    EXPECT_EQ(Engine::PerlinNoise(0.3f, 0.f), previous);
}

} // namespace
