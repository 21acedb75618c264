#pragma once

namespace HotfixModule {

// The main map's builder. The map has no level path yet, so a build is done at once: it reports
// its progress (1) and its end (GenMapFinish). The state belongs to the current Runtime. Main
// thread only.
class MainMapCreator final {
public:
    // Builds the map (once per run) without a completion callback; reached through the bridge
    // and by the main window's first opening.
    static void InitForHotfix();

private:
    bool built_ = false;
};

} // namespace HotfixModule
