#pragma once

#include "engine/core/FrameHooks.hpp"

#include <any>
#include <cstdint>
#include <functional>

namespace Engine {
class Runtime;
}

// Lives come back over time: once a second of game time (the checks stop while time is frozen)
// the next life is added when "RecoverLifeCD" seconds have passed on the wall clock since the
// regain stamp, up to "CapOfLife"; at the cap the stamp follows now. Each check ends with
// "LifeRecoverTimeChange". A Runtime service, running from Init on. Main thread only.
class EnergyManager final {
public:
    using Clock = std::function<std::int64_t()>; // wall clock, milliseconds since 1970 UTC

    explicit EnergyManager(Engine::Runtime& runtime);
    ~EnergyManager();
    EnergyManager(const EnergyManager&) = delete;
    EnergyManager& operator=(const EnergyManager&) = delete;

    static EnergyManager& Instance();

    // Starts the checks and listens for "GetUnlimitBuffInfoReq" (once per run, however often it
    // is called).
    static void Init();
    void SetLoginFinshState(bool value) { isLoginFinsh = value; }

    // The per-frame step: `deltaTime` seconds of game time.
    void UpdateLifeRecoverTimeCount(float deltaTime);
    void CheckRecoverLifeCount();
    // While an unlimited-life buff runs, asks the buff manager for its end ("SendGetUnlimitBuffInfoReq").
    void CheckUnlimitedLifeTime();
    void ReciveUnlimitInfoAck(const std::any& message);

    // Milliseconds left until the next life, as of the last check below the cap.
    std::int64_t CurLifeDateTimeSpan() const { return curLifeDateTimeSpan; }
    // Milliseconds left of the unlimited-life buff, as of the buff manager's last answer.
    std::int64_t CurUnlimitedLifeTimeSpan() const { return curUnlimitedLifeTimeSpan; }
    static int LIFE_RECOVE_INTERVAL();

    // Tests put a manual wall clock in place of the system one.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    Engine::FrameHooks& hooks_;
    Engine::FrameHooks::HookId updateHook_ = 0;
    Clock clock_;
    std::int64_t curLifeDateTimeSpan = 0;
    std::int64_t curUnlimitedLifeTimeSpan = 0;
    float lifeCheckIntervalTimer = 1.0f;
    bool isLoginFinsh = false;
    bool listening_ = false;
};
