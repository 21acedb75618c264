#pragma once

#include "FakeFileServer.hpp"

#include "bundlepack/BundlePacker.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/io/Files.hpp"
#include "frame/bundles/AssetBundleManager.hpp"
#include "frame/bundles/BundlesVersionInfo.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Bundle tests: real bundles packed by the packer from a source folder the test fills, served by
// the loopback file server under "/bundles/android/" or placed in the package folder.
class BundleFixture : public DownloadFixture {
protected:
    BundleFixture()
        : DownloadFixture(TestSupport::TempAssets::Yes)
    {
    }

    // A bundle folder of the source: its files (name -> text) and its bundle.json.
    void AddBundle(const std::string& name, const std::map<std::string, std::string>& content,
        const BundlePacker::BundleSettings& settings = {})
    {
        const auto folder = tempRoot() / "source" / name;
        std::filesystem::create_directories(folder);
        for (const auto& [file, text] : content)
            Engine::Files::WriteTextAtomic(folder / file, text);
        nlohmann::json json { { "LoadStage", settings.LoadStage }, { "Permanent", settings.Permanent },
            { "Dependencies", settings.Dependencies } };
        Engine::Files::WriteTextAtomic(folder / "bundle.json", json.dump());
    }

    // Packs the source into `output` (a fresh folder by default) and returns its version file.
    BundlesVersionInfo Pack(const std::string& version = "1", std::filesystem::path output = {})
    {
        if (output.empty())
            output = tempRoot() / ("packed" + std::to_string(++packs_));
        EXPECT_TRUE(BundlePacker::Pack(tempRoot() / "source", output, version));
        packed = output;
        return *BundlesVersionInfo::Read(
            *Engine::Files::ReadText(output / "BundlesVersionInfo.json"), "packed");
    }

    static std::string BundleUrlPath(const std::string& file) { return "/bundles/android/" + file; }

    // Serves every file of the last pack.
    void Serve()
    {
        for (const auto& item : std::filesystem::directory_iterator(packed))
            files.Set(BundleUrlPath(item.path().filename().string()), *Engine::Files::ReadText(item.path()));
    }

    // Keeps the manager's events and dialogs, then starts a base load of `target`.
    void Start(int target, ResourceServer source = ResourceServer::Server)
    {
        AssetBundleSettings settings;
        settings.resourceServer = source;
        AssetBundleManager::Init(settings, [this] { ++failures; });
        AssetBundleManager::SetAssetsUrl(files.Url(""));
        AssetBundleManager::SetNetErrorDialog(
            [this](const Native::NetReqErrorArgs& args) { dialogs.push_back(args); });
        AssetBundleManager::SetDownLoadFinishAction([this] { ++finishes; });
        Engine::MessageBus::Instance().AddListener(
            Native::GameEvent::DownLoadAssetFinsh, [this](const std::any&) { ++events; });
        AssetBundleManager::LoadBaseBundles(target);
    }

    // The bundle names of the "正在下载：" lines, in the order the downloads started.
    std::vector<std::string> Started() const
    {
        const std::string prefix = "正在下载：";
        std::vector<std::string> names;
        for (const auto& line : log.lines) {
            if (line.type == Engine::LogType::Error && line.text.starts_with(prefix))
                names.push_back(line.text.substr(prefix.size()));
        }
        return names;
    }

    TestSupport::LogCapture log;
    std::filesystem::path packed;
    int finishes = 0;
    int failures = 0;
    int events = 0;
    std::vector<Native::NetReqErrorArgs> dialogs;

private:
    int packs_ = 0;
};
