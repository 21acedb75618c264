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
    // The table of type T, built and indexed on the first call once its text is loaded; the same
    // object afterwards, valid until Clear. Asked for before its text is loaded, the table cannot
    // be built: that is logged and an empty table of T is handed out (one per type, kept apart),
    // and the table is built at the first call after the text arrives.
    template <class T> T& Get()
    {
        const std::string name(T::TypeName);
        if (auto it = tables_.find(name); it != tables_.end()) {
            assert(dynamic_cast<T*>(it->second.get()) && "a cached table of another type");
            return static_cast<T&>(*it->second);
        }
        const std::string* text = StoredText(name);
        if (!text) {
            ReportNotLoaded(name);
            auto& empty = unbuilt_[name];
            if (!empty) {
                empty = std::make_unique<T>();
                empty->OnLoadFinished();
            }
            return static_cast<T&>(*empty);
        }
        std::unique_ptr<T> table = BuildDataSet<T>(*text);
        T& built = *table;
        tables_.emplace(name, std::move(table));
        return built;
    }

    // Drops every table; references handed out before dangle. Nothing in the game calls it.
    void Clear()
    {
        tables_.clear();
        unbuilt_.clear();
    }

private:
    static const std::string* StoredText(const std::string& name);
    static void ReportNotLoaded(const std::string& name);

    std::unordered_map<std::string, std::unique_ptr<CallbackScriptableObject>> tables_;
    // The empty stand-ins handed out for tables asked for too early; never filled.
    std::unordered_map<std::string, std::unique_ptr<CallbackScriptableObject>> unbuilt_;
};

} // namespace GameDataModule
