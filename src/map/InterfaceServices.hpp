#pragma once

// Registers the subsystems above the backend with the current Runtime: analytics, the names the
// bridge reaches in the interface, map and guide layer (the tutorial guides unless left out), and
// the profile's level records as the score keeping's saved stars and scores. Once per Runtime, at
// launch, after the backend's registration.
class InterfaceServices final {
public:
    // Off leaves the tutorial guides out: a replayed level reproduces its recorded input alone.
    enum class Guides { On, Off };

    InterfaceServices() = delete;

    static void Register(Guides guides = Guides::On);
    // The map's and guides' own part of Register, for a Runtime whose analytics and interface
    // names are registered already.
    static void RegisterMap(Guides guides = Guides::On);

private:
    // The guide manager's start-up entry and hooks.
    static void RegisterGuides();
};
