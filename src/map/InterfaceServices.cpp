#include "map/InterfaceServices.hpp"

#include "analytics/AnalyticsTypes.hpp"

void InterfaceServices::Register()
{
    AnalyticsTypes::Register();
}
