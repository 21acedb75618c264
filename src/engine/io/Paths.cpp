#include "engine/io/Paths.hpp"

#include <algorithm>
#include <system_error>
#include <vector>

namespace Engine {
namespace {
std::optional<std::filesystem::path> Resolved(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec)
        return std::nullopt;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ec);
    if (ec)
        return std::nullopt;
    return resolved;
}

// weakly_canonical keeps a trailing separator as an empty last part; it names no deeper folder.
std::vector<std::filesystem::path> Parts(const std::filesystem::path& path)
{
    std::vector<std::filesystem::path> parts;
    for (const auto& part : path)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}
} // namespace

bool Paths::IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate)
{
    auto resolvedRoot = Resolved(root);
    auto resolvedCandidate = Resolved(candidate);
    if (!resolvedRoot || !resolvedCandidate)
        return false;
    auto rootParts = Parts(*resolvedRoot);
    auto candidateParts = Parts(*resolvedCandidate);
    if (candidateParts.size() <= rootParts.size())
        return false;
    return std::equal(rootParts.begin(), rootParts.end(), candidateParts.begin());
}

std::optional<std::filesystem::path> Paths::ResolveInside(
    const std::filesystem::path& root, std::string_view relative)
{
    if (relative.empty() || relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return std::nullopt;
    for (const auto& part : rel)
        if (part == "..")
            return std::nullopt;
    std::filesystem::path joined = root / rel;
    if (!IsInside(root, joined))
        return std::nullopt;
    return joined;
}

} // namespace Engine
