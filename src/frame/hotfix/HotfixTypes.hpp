#pragma once

// Registers the native side's entry points of the hot-update layer (HotfixModule.HotfixLaunch and
// the managers the start-up chain reaches) with the current Runtime's TypeRegistry, under the full
// names the bridge uses. Called once per Runtime at start-up, before the first bridge call.
class HotfixTypes final {
public:
    HotfixTypes() = delete;

    static void Register();
};
