// What the servers answer: an API reply envelope, the version record, the data version file and
// the bundle version file.

#include "FuzzSupport.hpp"

#include "backend/GameVersionInfo.hpp"
#include "backend/ReplyReader.hpp"
#include "engine/json/JsonRecord.hpp"
#include "frame/bundles/BundlesVersionInfo.hpp"
#include "frame/data/GameDataVersion.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    const std::string_view text = Fuzz::Text(data, size);
    {
        const ReplyReader reply(
            "fuzz", std::string(text), ReplyReader::Test::Lenient, ReplyReader::FailureLog::None);
        (void)reply.Success();
    }
    const nlohmann::json document = Engine::Json::Parse(text, "version answer");
    if (!document.is_discarded()) {
        GameVersionInfoCallBackArgs answer;
        Engine::Json::ReadRecord(document, answer);
    }
    GameDataModule::GameDataVersion::Parse(text, "DataVersion.json");
    BundlesVersionInfo::Read(text, "BundlesVersionInfo.json");
    return 0;
}
