#include "frame/bundles/BundleFormat.hpp"

#include "frame/runtime/LogManager.hpp"

#include <cstdint>
#include <set>

namespace {

constexpr std::string_view kMagic = "M3BUNDLE";
constexpr std::uint32_t kFormatVersion = 1;

template <class T> void Put(std::string& out, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFFu);
}

// Reads the bytes front to back; every read checks what is left.
class Cursor final {
public:
    explicit Cursor(std::string_view bytes)
        : bytes_(bytes)
    {
    }

    template <class T> bool Take(T& value)
    {
        if (bytes_.size() < sizeof(T))
            return false;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[i])) << (8 * i);
        value = static_cast<T>(v);
        bytes_.remove_prefix(sizeof(T));
        return true;
    }

    bool Take(std::uint64_t length, std::string_view& out)
    {
        if (bytes_.size() < length)
            return false;
        out = bytes_.substr(0, static_cast<std::size_t>(length));
        bytes_.remove_prefix(static_cast<std::size_t>(length));
        return true;
    }

    std::size_t Left() const { return bytes_.size(); }

private:
    std::string_view bytes_;
};

std::optional<std::vector<BundleEntry>> Fail(std::string_view source, std::string_view what)
{
    LogManager::LogError("Bundle \"" + std::string(source) + "\" is malformed: " + std::string(what));
    return std::nullopt;
}

} // namespace

bool BundleFormat::IsEntryName(std::string_view name)
{
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(kForbidden) == std::string_view::npos;
}

std::string BundleFormat::Write(const std::vector<BundleEntry>& entries)
{
    std::string out(kMagic);
    Put(out, kFormatVersion);
    Put(out, static_cast<std::uint32_t>(entries.size()));
    for (const BundleEntry& entry : entries) {
        Put(out, static_cast<std::uint32_t>(entry.name.size()));
        out += entry.name;
        Put(out, static_cast<std::uint64_t>(entry.data.size()));
        out += entry.data;
    }
    return out;
}

std::optional<std::vector<BundleEntry>> BundleFormat::Read(std::string_view bytes, std::string_view source)
{
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return Fail(source, "not a bundle file");
    Cursor cursor(bytes.substr(kMagic.size()));
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    if (!cursor.Take(version) || !cursor.Take(count))
        return Fail(source, "header cut short");
    if (version != kFormatVersion)
        return Fail(source, "format version " + std::to_string(version));
    std::vector<BundleEntry> entries;
    std::set<std::string, std::less<>> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameLength = 0;
        std::uint64_t dataLength = 0;
        std::string_view name;
        std::string_view data;
        if (!cursor.Take(nameLength) || !cursor.Take(nameLength, name) || !cursor.Take(dataLength)
            || !cursor.Take(dataLength, data))
            return Fail(source, "entry " + std::to_string(i) + " cut short");
        if (!IsEntryName(name) || !names.emplace(name).second)
            return Fail(source, "entry name \"" + std::string(name) + "\" is not a distinct file name");
        entries.push_back(BundleEntry { std::string(name), std::string(data) });
    }
    if (cursor.Left() != 0)
        return Fail(source, std::to_string(cursor.Left()) + " bytes after the last entry");
    return entries;
}
