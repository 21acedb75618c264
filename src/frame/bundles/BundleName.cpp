#include "frame/bundles/BundleName.hpp"

#include "frame/bundles/BundleFormat.hpp"

std::string BundleName::Lower(std::string_view name)
{
    std::string lower(name);
    for (char& ch : lower) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return lower;
}

bool BundleName::IsValid(std::string_view name)
{
    return BundleFormat::IsEntryName(name);
}
