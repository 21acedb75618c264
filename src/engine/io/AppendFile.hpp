#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// A file that grows by appending, for logs. Each Append reaches the operating system at once, in
// one write, so a crash of the program loses at most the end of the last append; Flush (and
// Close) put what was appended on the disk. Failures are logged with the path and the reason and
// reported through the result. Main thread only.
class AppendFile final {
public:
    AppendFile() = default;
    // Closes the file (see Close).
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens `path` emptied, creating it when missing, after closing the file open before. The
    // folder must exist. False when it cannot be opened.
    bool OpenEmpty(const std::filesystem::path& path);
    bool IsOpen() const { return fd_ >= 0; }
    // Appends `text` at the end. False when no file is open or the write failed; a failed write
    // closes the file.
    bool Append(std::string_view text);
    // Flushes what was appended to the disk. False when no file is open or the disk refused.
    bool Flush();
    // Flushes and closes the file; nothing when none is open.
    void Close();

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

} // namespace Engine
