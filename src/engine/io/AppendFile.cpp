#include "engine/io/AppendFile.hpp"

#include "engine/core/Log.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Engine {
namespace {
void LogFailure(const std::filesystem::path& path, int error)
{
    Debug::LogError("cannot write " + path.string() + ": " + std::strerror(error));
}
} // namespace

AppendFile::~AppendFile()
{
    Close();
}

bool AppendFile::OpenEmpty(const std::filesystem::path& path)
{
    Close();
    path_ = path;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        LogFailure(path_, errno);
        return false;
    }
    return true;
}

bool AppendFile::Append(std::string_view text)
{
    if (fd_ < 0)
        return false;
    while (!text.empty()) {
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            LogFailure(path_, errno);
            ::close(fd_);
            fd_ = -1;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AppendFile::Flush()
{
    if (fd_ < 0)
        return false;
    if (::fsync(fd_) != 0) {
        LogFailure(path_, errno);
        return false;
    }
    return true;
}

void AppendFile::Close()
{
    if (fd_ < 0)
        return;
    Flush();
    if (::close(fd_) != 0)
        LogFailure(path_, errno);
    fd_ = -1;
}

} // namespace Engine
