#pragma once

#include "engine/render/Renderer.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class ComponentFactory;

// A small particle effect: while emitting it releases `rateOverTime` particles a second at its
// object's position, each flying `startSpeed` units a second in a spread around the object's up
// direction for `startLifetime` seconds, drawn as discs of `startSize` that fade out. It emits
// for `duration` seconds (again and again when looping), then plays on until its last particle
// dies. It plays when it becomes live if playOnAwake is set. Game time; the spread is a fixed
// sequence, so effects look the same on every run.
class ParticleSystem final : public Renderer {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 0.5f;
    float startSpeed = 1.f;
    float startSize = 0.1f;
    Color startColor = Color::White();
    float rateOverTime = 20.f;
    float spreadDegrees = 30.f; // half-angle of the spread

    // These act on this system and, with `withChildren`, on every system below its object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    // Playing: emitting or with particles alive. Stopped: neither.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current emission cycle.
    float time() const { return time_; }

    void Emit(DrawList& list) override;

    // Registers "ParticleSystem" for templates: the public fields above by name ("startColor"
    // [r, g, b, a]), and "sortingLayerName", "sortingOrder".
    static void RegisterTemplateType(ComponentFactory& factory);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.f;
    };
    template <class Action> void ForSystems(bool withChildren, Action action);
    void Spawn();

    std::vector<Particle> particles_;
    float time_ = 0.f;
    float spawnDebt_ = 0.f;
    std::uint32_t spawned_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

} // namespace Engine
