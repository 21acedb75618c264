/*
 * Registers one AnalyticsServices object under both interfaces, so the two slots share it.
 */
#include "analytics/AnalyticsTypes.hpp"

#include "analytics/AnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

void AnalyticsTypes::Register()
{
    auto services = std::make_shared<AnalyticsServices>();
    ServiceSlot<IAnalyticsServices>::Register(services);
    ServiceSlot<ILoginStepAnalytics>::Register(services);
}
