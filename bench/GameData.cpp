// Cold load of the shipped data tables: every iteration reads the 24 table files from the package
// folder and builds a fresh table object from each.

#include "engine/core/Runtime.hpp"
#include "frame/data/AllDataSets.hpp"
#include "frame/data/DataSetReader.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void LoadAllShippedTables(benchmark::State& state)
{
    const std::filesystem::path folder = Engine::ShippedAssetsDir() / "JsonData";
    std::size_t bytes = 0;
    for (auto _ : state) {
        GameDataModule::ForEachDataSet([&]<class T>() {
            const std::string text = ReadText(folder / (std::string(T::TypeName) + ".json"));
            bytes += text.size();
            auto table = GameDataModule::BuildDataSet<T>(text);
            benchmark::DoNotOptimize(table.get());
        });
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(LoadAllShippedTables)->Unit(benchmark::kMillisecond);

} // namespace
