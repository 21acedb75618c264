#pragma once

// Registers the analytics subsystem with the current Runtime (ServiceSlot<IAnalyticsServices>).
// Once per Runtime.
class AnalyticsTypes final {
public:
    AnalyticsTypes() = delete;

    static void Register();
};
