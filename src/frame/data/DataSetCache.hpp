#pragma once

#include "frame/data/CallbackScriptableObject.hpp"
#include "frame/data/DataSetReader.hpp"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace GameDataModule {

// Table objects built from the game-data manager's text store on first request and kept. The
// manager's base cache and GameDataCache are two of these, so a table can exist as two objects
// with equal rows. Main thread only.
class DataSetCache final {
public:
    // The table of type T, built and indexed on the first call; the same object afterwards, valid
    // until Clear. A table whose text is not loaded yet is logged and built empty (and kept).
    template <class T> T& Get()
    {
        const std::string name(T::TypeName);
        if (auto it = tables_.find(name); it != tables_.end()) {
            assert(dynamic_cast<T*>(it->second.get()) && "a cached table of another type");
            return static_cast<T&>(*it->second);
        }
        std::unique_ptr<T> table;
        if (const std::string* text = StoredText(name)) {
            table = BuildDataSet<T>(*text);
        } else {
            ReportNotLoaded(name);
            table = std::make_unique<T>();
            table->OnLoadFinished();
        }
        T& built = *table;
        tables_.emplace(name, std::move(table));
        return built;
    }

    // Drops every table; references handed out before dangle. Nothing in the game calls it.
    void Clear() { tables_.clear(); }

private:
    static const std::string* StoredText(const std::string& name);
    static void ReportNotLoaded(const std::string& name);

    std::unordered_map<std::string, std::unique_ptr<CallbackScriptableObject>> tables_;
};

} // namespace GameDataModule
