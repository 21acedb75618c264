#include "engine/services/ServiceRecord.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/DataFolders.hpp"

#include <fstream>

namespace Engine::Services {

ServiceRecord::ServiceRecord(std::string fileName)
    : fileName_(std::move(fileName))
{
}

std::filesystem::path ServiceRecord::Path() const
{
    return DataFolders::Instance().PersistentDataPath() / fileName_;
}

void ServiceRecord::Write(const nlohmann::ordered_json& line) const
{
    const std::filesystem::path path = Path();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        Debug::LogWarning("ServiceRecord: cannot append to " + path.string());
        return;
    }
    // Replace bad UTF-8 rather than throw: the record must never stop the caller.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

} // namespace Engine::Services
