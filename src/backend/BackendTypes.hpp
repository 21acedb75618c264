#pragma once

// Registers the backend with the current Runtime: its answers to the start-up chain
// (ServiceSlot<IBackendServices>) and, with the TypeRegistry, the start-up information families
// under their class names with their static "SendReq" and "GetDefaultAck", and the bridge's
// request entries "StartLevelEvent", "FinishLevelEvent" and "StopBuffEvent" with "SendEvent".
// Once per Runtime.
class BackendTypes final {
public:
    BackendTypes() = delete;

    static void Register();
};
