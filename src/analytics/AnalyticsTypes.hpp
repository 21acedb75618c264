#pragma once

// Registers the analytics subsystem with the current Runtime (ServiceSlot<IAnalyticsServices> and
// ServiceSlot<ILoginStepAnalytics>).
// Once per Runtime.
class AnalyticsTypes final {
public:
    AnalyticsTypes() = delete;

    static void Register();
};
