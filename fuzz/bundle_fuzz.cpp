// A bundle file and the version file that lists bundles, as the bundle manager reads them.

#include "FuzzSupport.hpp"

#include "frame/bundles/BundleFormat.hpp"
#include "frame/bundles/BundlesVersionInfo.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    const std::string_view bytes = Fuzz::Text(data, size);
    BundleFormat::Read(bytes, "fuzz");
    if (auto info = BundlesVersionInfo::Read(bytes, "BundlesVersionInfo.json"))
        info->ToJson();
    return 0;
}
