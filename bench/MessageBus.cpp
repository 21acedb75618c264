#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"

#include <benchmark/benchmark.h>

namespace {

struct Payload {
    int value = 0;
};

// One message with a payload delivered to ten typed listeners.
void BM_BroadcastToTenListeners(benchmark::State& state)
{
    Engine::Runtime runtime;
    auto& bus = Engine::MessageBus::Instance();
    long sum = 0;
    for (int i = 0; i < 10; ++i)
        bus.AddListener<Payload>("Score", [&sum](const Payload& p) { sum += p.value; });
    for (auto _ : state)
        bus.Broadcast("Score", Payload { 1 });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_BroadcastToTenListeners);

} // namespace
