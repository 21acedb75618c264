#pragma once

#include "engine/core/FrameHooks.hpp"

#include <filesystem>
#include <string>

namespace App {

// `game --replay FILE`: plays a stored level log back and checks it. The start-up enters the
// log's level as usual; once it plays, the level is started again with the logged seed and the
// logged operations are replayed at their physics steps. When the replayed log has as many lines
// as the stored one (or the level has run well past the last logged operation, or the run has
// taken as many frames as the log can need) the loop is asked to quit and the two logs are
// compared line for line. Main thread only.
class Replay final {
public:
    Replay() = default;
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Reads and checks the stored log (needs the Runtime) and starts watching the frames. False,
    // with the reason (and for a malformed log its line) on stdout, when it cannot be read or
    // played; nothing is armed then.
    bool Load(const std::filesystem::path& file);
    // The level the log was written for.
    int LevelID() const { return levelID_; }
    // Prints the verdict on stdout and returns the exit code: 0 when the replayed log equals the
    // stored one, 1 when a line differs or is missing, 2 when the level never started again.
    int Report() const;

private:
    void OnEndOfFrame();
    void Restart();
    bool Finished() const;

    std::filesystem::path file_;
    std::string stored_;
    int levelID_ = 0;
    int levelSeed_ = 0;
    int lastStep_ = 0;
    long long restartFrame_ = 0;
    bool restarted_ = false;
    bool done_ = false;
    Engine::FrameHooks::HookId hook_ = 0;
};

} // namespace App
