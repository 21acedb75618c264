#include "engine/anim/ParticleSystem.hpp"

#include "engine/anim/EffectShapes.hpp"
#include "engine/anim/RendererFields.hpp"
#include "engine/core/Time.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

#include <cmath>

namespace Engine {

template <class Action> void ParticleSystem::ForSystems(bool withChildren, Action action)
{
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Play(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& s) {
        if (!s.emitting_) {
            s.time_ = 0.f;
            s.spawnDebt_ = 0.f;
        }
        s.playing_ = true;
        s.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior)
{
    ForSystems(withChildren, [behavior](ParticleSystem& s) {
        s.emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear)
            s.particles_.clear();
        s.playing_ = !s.particles_.empty();
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& s) {
        s.particles_.clear();
        s.playing_ = s.emitting_;
    });
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::Spawn()
{
    // A golden-ratio walk over the spread: even coverage, the same on every run.
    float f = std::fmod(static_cast<float>(spawned_++) * 0.618034f, 1.f);
    const Transform& t = transform();
    float angle = (t.rotation() + 90.f + (2.f * f - 1.f) * spreadDegrees) * Mathf::Deg2Rad;
    particles_.push_back(
        { t.position().XY(), Vector2 { std::cos(angle), std::sin(angle) } * startSpeed, 0.f });
}

void ParticleSystem::Update()
{
    if (!playing_)
        return;
    float dt = Time::Instance().DeltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
    if (emitting_) {
        time_ += dt;
        spawnDebt_ += rateOverTime * dt;
        for (; spawnDebt_ >= 1.f; spawnDebt_ -= 1.f)
            Spawn();
        if (time_ >= duration) {
            if (loop)
                time_ -= duration;
            else
                emitting_ = false;
        }
    }
    playing_ = emitting_ || !particles_.empty();
}

void ParticleSystem::Emit(DrawList& list)
{
    std::vector<Disc> discs;
    discs.reserve(particles_.size());
    for (const Particle& p : particles_) {
        Color c = startColor;
        c.a *= startLifetime > 0.f ? 1.f - p.age / startLifetime : 1.f; // fade out with age
        discs.push_back({ p.position, startSize * 0.5f, c });
    }
    DrawItem base = BaseItem();
    base.transform = Affine2::Identity(); // particles live in the world
    EmitDiscs(base, discs, list);
}

void ParticleSystem::RegisterTemplateType(ComponentFactory& factory)
{
    factory.Register("ParticleSystem", [](GameObject& object, const nlohmann::json& fields) {
        auto* s = object.AddComponent<ParticleSystem>();
        Json::ReadField(fields, "duration", s->duration);
        Json::ReadField(fields, "loop", s->loop);
        Json::ReadField(fields, "playOnAwake", s->playOnAwake);
        Json::ReadField(fields, "startLifetime", s->startLifetime);
        Json::ReadField(fields, "startSpeed", s->startSpeed);
        Json::ReadField(fields, "startSize", s->startSize);
        TemplateFields::ReadColor(fields, "startColor", s->startColor);
        Json::ReadField(fields, "rateOverTime", s->rateOverTime);
        Json::ReadField(fields, "spreadDegrees", s->spreadDegrees);
        ReadRendererFields(fields, *s);
    });
}

} // namespace Engine
