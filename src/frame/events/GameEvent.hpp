#pragma once

// The message names of the interface toolkit that live outside the native table.
struct GameEvent final {
    GameEvent() = delete;

    // Sent by a tab button when clicked; its tab-button group listens.
    static constexpr const char* TAGBUTTON_CLICK = "TagButtonClick";
};
