#pragma once

#include <cstdint>

// Measures elapsed time on the engine's unscaled clock (Time::RealtimeSinceStartup), so timings
// follow the loop and a headless run measures its stepped clock. Starts stopped at 0; Start after
// Stop goes on adding to the total. Main thread only.
class Stopwatch final {
public:
    // A new stopwatch, already running.
    static Stopwatch StartNew();

    void Start();
    void Stop();
    bool IsRunning() const { return running_; }
    // Seconds measured so far, the running lap included.
    double Elapsed() const;
    // Whole milliseconds measured so far.
    std::int64_t ElapsedMilliseconds() const;

private:
    static double Now();

    double total_ = 0.0;
    double startedAt_ = 0.0;
    bool running_ = false;
};
