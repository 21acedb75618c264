#include "engine/core/FrameHooks.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/routine/RoutineWaits.hpp"

#include <benchmark/benchmark.h>

namespace {

Engine::Routine EveryFrame(long* resumes)
{
    for (;;) {
        co_await Engine::NextFrame();
        ++*resumes;
    }
}

// 10,000 routines each waiting one frame: the cost of one frame's Routines pass.
void BM_ResumeTenThousandRoutines(benchmark::State& state)
{
    Engine::Runtime runtime;
    auto& scheduler = Engine::RoutineScheduler::Instance();
    auto& time = Engine::Time::Instance();
    auto& hooks = Engine::FrameHooks::Instance();
    long resumes = 0;
    for (int i = 0; i < 10000; ++i)
        scheduler.Start(EveryFrame(&resumes));
    for (auto _ : state) {
        time.BeginFrame(0.02f);
        hooks.Run(Engine::FramePhase::Routines);
    }
    benchmark::DoNotOptimize(resumes);
    scheduler.KillAll();
}
BENCHMARK(BM_ResumeTenThousandRoutines)->Unit(benchmark::kMicrosecond);

} // namespace
