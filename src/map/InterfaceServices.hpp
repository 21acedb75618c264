#pragma once

// Registers the subsystems above the backend with the current Runtime: analytics, and the names
// the bridge reaches in the interface and guide layer. Once per Runtime, at launch, after the
// backend's registration.
class InterfaceServices final {
public:
    InterfaceServices() = delete;

    static void Register();
};
