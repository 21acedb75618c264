#pragma once

#include <optional>
#include <string_view>

namespace MatchCore {

// One clip an entity can play. Lengths are game seconds: the board times its own logic by them
// (a clip's callback runs after its length), so it needs no renderer to know them.
struct ClipInfo {
    float length = 0.f;
    // Loops or holds its last frame for ever; such a clip never returns to idle by itself.
    bool loops = false;
};

// The clip player on an entity's "TweenAnimator" child, as the entity drives it. A component
// that plays an entity's clips implements it; the entity finds it on that child. Main thread only.
class IClipPlayer {
public:
    virtual ~IClipPlayer() = default;

    // The clip of that name; none when the player has no such clip.
    virtual std::optional<ClipInfo> GetClip(std::string_view name) const = 0;
    // Plays the clip from its start at once, stopping every other clip. Only called with a name
    // GetClip knows.
    virtual void Play(std::string_view name) = 0;
    // Whether any clip is playing, and whether the clip of that name is.
    virtual bool isPlaying() const = 0;
    virtual bool IsPlaying(std::string_view name) const = 0;
};

} // namespace MatchCore
