// One text read as every data table, as the game-data manager builds them from the text store.

#include "FuzzSupport.hpp"

#include "frame/data/AllDataSets.hpp"
#include "frame/data/DataSetReader.hpp"
#include "frame/data/GameDataVersion.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    const std::string_view text = Fuzz::Text(data, size);
    GameDataModule::ForEachDataSet([&]<class T>() { GameDataModule::BuildDataSet<T>(text); });
    GameDataModule::GameDataVersion::Parse(text, "DataVersion.json");
    return 0;
}
