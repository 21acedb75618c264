#include "analytics/AnalyticsTypes.hpp"

#include "analytics/AnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

void AnalyticsTypes::Register()
{
    ServiceSlot<IAnalyticsServices>::Register(std::make_shared<AnalyticsServices>());
}
