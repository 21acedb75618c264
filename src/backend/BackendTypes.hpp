#pragma once

// Registers the backend with the current Runtime: its answers to the start-up chain
// (ServiceSlot<IBackendServices>) and, with the TypeRegistry, the start-up information families
// under their class names with their static "SendReq" and "GetDefaultAck". Once per Runtime.
class BackendTypes final {
public:
    BackendTypes() = delete;

    static void Register();
};
