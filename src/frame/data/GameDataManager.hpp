#pragma once

#include "frame/data/ConstantDataSet.hpp"
#include "frame/data/DataSetCache.hpp"
#include "frame/data/GameDataSettings.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"

#include <functional>
#include <string>

namespace GameDataModule {

// Brings the text of every data table into memory once per run, from the tables packaged with
// the game, from the versioned cache folder or from the asset server, and builds table objects
// from it on request. The state belongs to the current Runtime. Main thread only.
//
// Source of a load (LoadDatas): the package when the target version is 0 or the settings say
// useLocalData; the cache folder "<cache>/JsonData/<target>/" when the preference "JsonVersion"
// already names the target; otherwise the server, into that folder. Only the tables the version
// file lists, and only names that are game tables, are read. A failed file calls the failure
// action and opens the network-error dialog, whose confirm fetches the listed tables (and, when
// no version file was read, the version file first) from the server into the target's folder.
// When the last table is in: "JsonVersion" becomes the version the cache folder now holds (the
// target, or 0 after a package load), the folder of the previous version is deleted, and the
// finish action runs, once per load.
class GameDataManager final {
public:
    using Action = std::function<void()>;
    // Opens the network-error dialog with these arguments (its confirm action is the retry).
    using NetErrorDialog = std::function<void(const Native::NetReqErrorArgs&)>;

    // Keeps the settings and the actions (either may be empty) and creates the cache folder.
    static void Init(GameDataSettings settings, Action loadDataFinish, Action loadDataFailed);
    // The server folder of the tables becomes `url` + "JsonDatas/"; `url` should end with "/".
    static void SetAssetsURL(const std::string& url);
    // Starts a load of data version `targetVersion` (see above). The finish action runs in a
    // later frame.
    static void LoadDatas(int targetVersion);
    // Installs who opens the network-error dialog; the start-up wires the local windows here.
    static void SetNetErrorDialog(NetErrorDialog dialog);

    // True once every listed table of the current load has its text.
    static bool DataIsReady();

    // The table of type T from the base cache, which lives for the whole run: built on the first
    // call, the same object afterwards.
    template <class T> static T& GetBaseDataSet() { return BaseCache().Get<T>(); }
    // The stored text of the table `name`, or nullptr. Valid until that text is replaced.
    static const std::string* GetJsonFormatDataSet(const std::string& name);
    // Stores or replaces the text of the table `name`.
    static void CacheDataSet(const std::string& name, std::string jsonText);
    // Keeps row 1 of ConstantDataSet and the constants table; called once the load has finished.
    static void CacheBaseSets();
    // Empties the base cache; references handed out before dangle. Nothing in the game calls it.
    static void ClearBaseDatas();

    // Row 1 of ConstantDataSet as kept by CacheBaseSets (defaults before).
    static const ConstantData& GetConstantData();
    // The constants table as kept by CacheBaseSets; before that an empty table, whose getters give
    // their defaults.
    static const NormalConstantDataSet& GetNormalConstantDataSet();

private:
    static DataSetCache& BaseCache();
};

} // namespace GameDataModule
