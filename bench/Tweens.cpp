#include "engine/core/FrameHooks.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/TweenEngine.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 1,000 running value tweens (endless yoyo loops): the cost of one frame's update pass.
void BM_UpdateThousandTweens(benchmark::State& state)
{
    Engine::Runtime runtime;
    auto& tweens = Engine::TweenEngine::Instance();
    auto& time = Engine::Time::Instance();
    auto& hooks = Engine::FrameHooks::Instance();
    std::vector<float> values(1000, 0.f);
    for (float& v : values)
        tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 1.f)
            ->SetEase(Engine::Ease::InOutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    for (auto _ : state) {
        time.BeginFrame(0.02f);
        hooks.Run(Engine::FramePhase::Update);
    }
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_UpdateThousandTweens)->Unit(benchmark::kMicrosecond);

} // namespace
