/*
 * Emits, moves and retires particles held in one vector. Enabling a system puts it in the registry
 * that the particle module walks; each Simulate then emits for the time that passed, moves and
 * ages the particles, and erases the dead. Emission draws from the system's own random source,
 * reseeded by Play, so the number and order of draws decide what a run looks like. ColorOf and
 * SizeOf work out the look from a particle's age on request and store nothing.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EnabledRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"

namespace engine {

void ParticleBurst::Describe(FieldVisitor& v) {
  Field(v, "time", time);
  Field(v, "count", count);
}

void ParticleColorKey::Describe(FieldVisitor& v) {
  Field(v, "time", time);
  Field(v, "color", color);
}

void ParticleSystem::MainModule::Describe(FieldVisitor& v) {
  Field(v, "duration", duration);
  Field(v, "loop", loop);
  Field(v, "startLifetime", startLifetime);
  Field(v, "startSpeed", startSpeed);
  Field(v, "startSize", startSize);
  Field(v, "startColor", startColor);
  Field(v, "startColors", startColors);
  Field(v, "gravityModifier", gravityModifier);
  Field(v, "playOnAwake", playOnAwake);
  Field(v, "maxParticles", maxParticles);
}

void ParticleSystem::EmissionModule::Describe(FieldVisitor& v) {
  Field(v, "enabled", enabled);
  Field(v, "rateOverTime", rateOverTime);
  Field(v, "bursts", bursts);
}

void ParticleSystem::ShapeModule::Describe(FieldVisitor& v) { Field(v, "angle", angle); }

void ParticleSystem::ColorOverLifetimeModule::Describe(FieldVisitor& v) {
  Field(v, "enabled", enabled);
  Field(v, "keys", keys);
}

// Expects keys in ascending time, as nothing here sorts them. With keys at 0.2 and 0.6, a life of
// 0.3 blends a quarter of the way from the first to the second.
Color ParticleSystem::ColorOverLifetimeModule::Evaluate(float life) const {
  if (keys.empty()) return Color::white;
  if (life <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const ParticleColorKey& a = keys[i - 1];
    const ParticleColorKey& b = keys[i];
    // Past this line `life` lies after a.time and no later than b.time. Two keys sharing a time
    // therefore make a hard step: the first holds at that time, the second takes over just after
    // it.
    if (life > b.time) continue;
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (life - a.time) / span : 1.0f;
    return Color::Lerp(a.color, b.color, t);
  }
  return keys.back().color;
}

void ParticleSystem::SizeOverLifetimeModule::Describe(FieldVisitor& v) {
  Field(v, "enabled", enabled);
  Field(v, "start", start);
  Field(v, "end", end);
}

void ParticleSystem::RendererModule::Describe(FieldVisitor& v) { Field(v, "material", material); }

// White is the neutral factor in ColorOf, so a missing material or colour leaves particles
// unchanged.
Color ParticleSystem::RendererModule::Tint() const {
  return material && material->HasColor(Material::kMainColor) ? material->color() : Color::white;
}

float ParticleSystem::RendererModule::NearFade() const {
  return material && material->HasFloat(kNearFade) ? std::max(0.0f, material->GetFloat(kNearFade)) : 0.0f;
}

void ParticleSystem::Describe(FieldVisitor& v) {
  Component::Describe(v);
  Field(v, "main", main);
  Field(v, "emission", emission);
  Field(v, "shape", shape);
  Field(v, "colorOverLifetime", colorOverLifetime);
  Field(v, "sizeOverLifetime", sizeOverLifetime);
  Field(v, "renderer", renderer);
  // The seed passes through an int and is copied back, so a value written by the visitor reaches
  // randomSeed. Large seeds survive the trip: 3000000000 becomes -1294967296 and converts back to
  // the same number.
  int seed = static_cast<int>(randomSeed);
  Field(v, "randomSeed", seed);
  randomSeed = static_cast<std::uint32_t>(seed);
}

void ParticleSystem::OnEnable() {
  // Called only for its effect: the module is made on first use, and without it nothing would step
  // the registered systems.
  ParticleModule::Get();
  EnabledRegistry<ParticleSystem>::Add(this);
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  EnabledRegistry<ParticleSystem>::Remove(this);
  Stop(true);
}

void ParticleSystem::Play() {
  // Room for the full limit is taken here so that later emission need not reallocate. Particles
  // still alive are kept, and a negative limit counts as 0.
  particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
  random_.Seed(randomSeed);
  time_ = 0.0f;
  emitDebt_ = 0.0f;
  playing_ = true;
  emitting_ = true;
  firstStep_ = true;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
  // Must follow the clearing: with no particles left the system stops playing at once, otherwise
  // Simulate ends it when the last one dies.
  playing_ = !particles_.empty();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  const Transform* t = transform();
  const Vec3 origin = t->position();
  const Quat rotation = t->rotation();
  // 0 degrees sends everything along the up axis, 180 covers the whole sphere.
  const float maxAngle = glm::radians(std::clamp(shape.angle, 0.0f, 180.0f));
  // Whatever exceeds maxParticles is dropped, not postponed: with 980 alive and a limit of 1000, a
  // count of 50 adds 20.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
    // A direction in the cone around the local up axis, uniform over the cap.
    const float cosAngle = 1.0f - random_.Value() * (1.0f - std::cos(maxAngle));
    // Rounding can push the difference slightly below zero, which would make the root NaN.
    const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
    const float around = random_.Value() * 2.0f * glm::pi<float>();
    const Vec3 local{sinAngle * std::cos(around), cosAngle, sinAngle * std::sin(around)};
    Particle p;
    p.position = origin;
    p.velocity = rotation * local * main.startSpeed;
    p.lifetime = main.startLifetime;
    p.size = main.startSize;
    // With three colours a draw of 0.5 picks index 1; the minimum keeps a draw of 1 inside the
    // palette. Without a palette no number is drawn, so giving one shifts all later directions.
    p.color = main.startColors.empty()
                  ? main.startColor
                  : main.startColors[std::min(
                        static_cast<std::size_t>(random_.Value() * static_cast<float>(main.startColors.size())),
                        main.startColors.size() - 1)];
    particles_.push_back(p);
  }
  // Marks a system playing even if Play was never called, without starting its timed emission.
  if (count > 0 && !particles_.empty()) playing_ = true;
}

namespace {

Color Times(Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Color ParticleSystem::ColorOf(const Particle& particle) const {
  Color c = Times(particle.color, renderer.Tint());
  if (colorOverLifetime.enabled) {
    // A lifetime of zero counts as the end of life, which also avoids the division.
    const float life = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    c = Times(c, colorOverLifetime.Evaluate(life));
  }
  return c;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  if (!sizeOverLifetime.enabled) return particle.size;
  const float life = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  // A particle of size 2 with start 1 and end 0 shows 1.5 after a quarter of its life.
  return particle.size * (sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * life);
}

// The window excludes `from` and includes `to`, so a burst on the border of two steps fires once.
// A burst at time 0 can never lie after `from`, hence the firstStep_ case.
void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& burst : emission.bursts) {
    const bool atStart = firstStep_ && burst.time <= 0.0f;
    if (atStart || (burst.time > from && burst.time <= to)) Emit(burst.count);
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  if (emitting_) {
    const float from = time_;
    float to = time_ + deltaTime;
    const float duration = std::max(main.duration, 0.0f);
    if (emission.enabled) {
      EmitBursts(from, std::min(to, duration));
      // The fraction is carried over: at 10 per second a step of 0.25 owes 2.5, emits 2 and keeps
      // 0.5. Bursts went first, so they take the room left under maxParticles.
      emitDebt_ += emission.rateOverTime * (std::min(to, duration) - from);
      const int due = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(due);
      Emit(due);
    }
    firstStep_ = false;
    if (to >= duration) {
      // At 4.9 of a 5 second cycle, a step of 0.25 wraps to 0.15 and fires the new cycle's bursts
      // up to there, those at time 0 included. A looping system with zero duration ends like one
      // that does not loop.
      if (main.loop && duration > 0.0f) {
        to -= duration;
        firstStep_ = true;
        if (emission.enabled) EmitBursts(0.0f, to);
        firstStep_ = false;
      } else {
        to = duration;
        emitting_ = false;
      }
    }
    time_ = to;
  }

  // Runs even when emission has ended, so remaining particles finish their lives. Those emitted in
  // this step also move and age by the full deltaTime, so one whose lifetime is no longer than the
  // step is erased before it can be drawn.
  const Vec3 pull = Physics::gravity() * main.gravityModifier * deltaTime;
  for (Particle& p : particles_) {
    p.velocity += pull;
    p.position += p.velocity * deltaTime;
    p.age += deltaTime;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
