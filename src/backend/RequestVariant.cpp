#include "backend/RequestVariant.hpp"

#include <string>

void WarnNetworkVariantMissing(const char* family)
{
    LogManager::LogWarning(
        std::string(family) + ": the network save type is not there yet; the device answers");
}
