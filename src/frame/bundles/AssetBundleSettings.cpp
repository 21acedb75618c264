#include "frame/bundles/AssetBundleSettings.hpp"

#include "engine/io/DataFolders.hpp"

std::filesystem::path AssetBundleSettings::LocalSavePath()
{
    return Engine::DataFolders::Instance().TemporaryCachePath() / "bundles";
}

std::string AssetBundleSettings::PackagePath()
{
    return (Engine::DataFolders::Instance().PackagePath() / "bundles" / PlatformName).string() + "/";
}

std::string AssetBundleSettings::UrlPath() const
{
    if (resourceServer != ResourceServer::Server)
        return PackagePath();
    // The server's asset root may come with or without its closing "/".
    std::string root = AssetsRootUrl;
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return root + "/bundles/" + PlatformName + "/";
}
