#include "frame/data/DataSetNames.hpp"

#include <algorithm>

namespace GameDataModule {

bool DataSetNames::IsKnown(std::string_view name)
{
    return std::find(All.begin(), All.end(), name) != All.end();
}

} // namespace GameDataModule
