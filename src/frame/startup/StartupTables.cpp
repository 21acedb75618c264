#include "frame/startup/StartupTables.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/Resources.hpp"
#include "frame/data/DataSetReader.hpp"
#include "frame/runtime/LogManager.hpp"

#include <string>

namespace
{

template <class T> void Read(T& table)
{
    const std::string key = "JsonData/" + std::string(T::TypeName);
    const auto text = Engine::Resources::LoadText(key);
    if (!text) {
        LogManager::LogError(key + ": no such table file; the table stays empty");
        table = T();
        return;
    }
    table = std::move(*GameDataModule::BuildDataSet<T>(*text));
}

} // namespace

void StartupTables::Load()
{
    auto& self = Engine::Service<StartupTables>();
    Read(self.requestInterfaceList_);
    Read(self.constants_);
    Read(self.levels_);
    Read(self.packages_);
}

const GameDataModule::RequestInterfaceListDataSet& StartupTables::RequestInterfaceList()
{
    return Engine::Service<StartupTables>().requestInterfaceList_;
}

const GameDataModule::NormalConstantDataSet& StartupTables::Constants()
{
    return Engine::Service<StartupTables>().constants_;
}

const GameDataModule::LevelDataSet& StartupTables::Levels()
{
    return Engine::Service<StartupTables>().levels_;
}

const GameDataModule::PackageDataSet& StartupTables::Packages()
{
    return Engine::Service<StartupTables>().packages_;
}
