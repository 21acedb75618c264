#pragma once

namespace GameDataModule {

// Base of every data table. The data manager builds a table from its file, then calls
// OnLoadFinished once; a table whose rows are replaced later (the A/B level table) is indexed
// again by another OnLoadFinished call.
class CallbackScriptableObject {
public:
    virtual ~CallbackScriptableObject() = default;

    // Builds the table's indexes from its row list. Called after the rows are read or replaced.
    virtual void OnLoadFinished() { }
    // Drops the row list; indexes keep their entries. Nothing in the game calls it.
    virtual void Release() { }
};

} // namespace GameDataModule
