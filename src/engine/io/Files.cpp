#include "engine/io/Files.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {
void LogFailure(std::string_view what, const std::filesystem::path& path, std::string_view reason)
{
    Debug::LogError(std::string(what) + " " + path.string() + ": " + std::string(reason));
}

std::atomic<unsigned> tempCounter { 0 };

// Unique per process and call, so two threads saving at once never share a temporary file.
std::filesystem::path TempPathFor(const std::filesystem::path& path)
{
    return path.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(tempCounter++);
}

// The pid of a temporary file name "<name>.tmp.<pid>.<n>", or 0 when the name is not one.
long TemporaryOwner(const std::string& name)
{
    const std::size_t tag = name.rfind(".tmp.");
    if (tag == std::string::npos || tag == 0)
        return 0;
    const std::string rest = name.substr(tag + 5);
    const std::size_t dot = rest.find('.');
    const auto allDigits = [](std::string_view s) {
        return !s.empty() && s.size() <= 18
            && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dot == std::string::npos || !allDigits(std::string_view(rest).substr(0, dot))
        || !allDigits(std::string_view(rest).substr(dot + 1)))
        return 0;
    return std::stol(rest.substr(0, dot));
}

bool ProcessIsGone(long pid)
{
    if (pid == ::getpid())
        return false;
    if (pid > std::numeric_limits<pid_t>::max())
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}
} // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::nullopt;
    if (std::filesystem::is_directory(path, ec)) {
        LogFailure("cannot read", path, "is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogFailure("cannot read", path, std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        LogFailure("cannot read", path, "read error");
        return std::nullopt;
    }
    return std::move(text).str();
}

bool Files::WriteTextAtomic(const std::filesystem::path& path, std::string_view text, unsigned mode)
{
    std::filesystem::path temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        LogFailure("cannot write", path, std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        LogFailure("cannot write", path, std::strerror(savedErrno));
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
    }
    return ok;
}

int Files::RemoveLeftoverTemporaries(const std::filesystem::path& folder)
{
    int removed = 0;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // The game's own files lie at most four folders down (bundles/<name>/<hash>/__data);
        // a data folder given by hand may hold much else, which is left unvisited.
        if (it.depth() >= 3)
            it.disable_recursion_pending();
        if (!it->is_regular_file(ec))
            continue;
        const long owner = TemporaryOwner(it->path().filename().string());
        if (owner <= 0 || !ProcessIsGone(owner))
            continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) {
            Debug::LogWarning("removed " + it->path().string() + ", left by a write that was cut short");
            ++removed;
        } else if (removeError) {
            LogFailure("cannot remove", it->path(), removeError.message());
        }
    }
    return removed;
}

bool Files::CreateFolder(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path))
        return true;
    LogFailure("cannot create folder", path, ec ? ec.message() : "a file is in the way");
    return false;
}

bool Files::DeleteFile(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        LogFailure("cannot delete", path, ec.message());
        return false;
    }
    return true;
}

bool Files::DeleteFolder(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec) {
        LogFailure("cannot delete folder", path, ec.message());
        return false;
    }
    return true;
}

} // namespace Engine
