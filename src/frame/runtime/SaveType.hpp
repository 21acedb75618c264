#pragma once

// Where the player's progress is kept: only on the device, or on the backend server.
enum class SaveType { LocalSave = 0, Network = 1 };
