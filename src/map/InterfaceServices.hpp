#pragma once

// Registers the subsystems above the backend with the current Runtime: analytics, the names the
// bridge reaches in the interface, map and guide layer, and the profile's level records as the
// score keeping's saved stars and scores. Once per Runtime, at launch, after the backend's
// registration.
class InterfaceServices final {
public:
    InterfaceServices() = delete;

    static void Register();
};
