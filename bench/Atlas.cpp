// Sprite lookups by name through the atlas manager: 10,000 names per iteration over the shipped
// board atlas (headless, so only the index is read). The first lookup loads the atlas; the rest
// split the name, find the cached atlas and the sprite.

#include "engine/core/Runtime.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "frame/render/AtlasManager.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kLookups = 10000;

void ResolveSpriteNames(benchmark::State& state)
{
    Engine::RuntimeOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "match3-bench-atlas";
    Engine::Runtime runtime(options);
    auto atlas = AtlasManager::LoadSpriteAtlas("MatchCoreAtlas/MatchCoreAtlas_Core");
    if (!atlas) {
        state.SkipWithError("the shipped board atlas is missing");
        return;
    }
    std::vector<std::string> names;
    for (int i = 0; i < kLookups; ++i)
        names.push_back(atlas->Sprites()[i % atlas->SpriteCount()]->name);

    for (auto _ : state) {
        for (const std::string& name : names)
            benchmark::DoNotOptimize(AtlasManager::LoadSprite(name));
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(ResolveSpriteNames)->Unit(benchmark::kMillisecond);

} // namespace
