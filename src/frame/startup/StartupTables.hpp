#pragma once

#include "frame/data/LevelDataSet.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/data/PackageDataSet.hpp"
#include "frame/data/RequestInterfaceListDataSet.hpp"

// The data tables the start-up chain and its services read, built from the table files packaged
// under "JsonData/". Empty tables until Load. Belongs to the current Runtime; main thread only.
class StartupTables final
{
public:
    // Reads the packaged tables (again). A missing or malformed file is logged and leaves its
    // table empty; the chain goes on.
    static void Load();

    static const GameDataModule::RequestInterfaceListDataSet& RequestInterfaceList();
    static const GameDataModule::NormalConstantDataSet& Constants();
    static const GameDataModule::LevelDataSet& Levels();
    static const GameDataModule::PackageDataSet& Packages();

private:
    GameDataModule::RequestInterfaceListDataSet requestInterfaceList_;
    GameDataModule::NormalConstantDataSet constants_;
    GameDataModule::LevelDataSet levels_;
    GameDataModule::PackageDataSet packages_;
};
