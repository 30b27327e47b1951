#pragma once
// ParticleSystem: a particle emitter with a main module (duration, looping, start values, gravity),
// an emission module (a rate over time and bursts at set times) and a cone-shaped emission
// direction around the object's up axis.
//
// Particles are simulated in world space once per frame, after the Update pass (ParticleModule),
// so a window can draw them and tests can count them. A playing system emits for `duration`
// seconds (or over and over when looping) and stays playing until its last particle dies. With
// `playOnAwake` it starts playing whenever it is enabled, so a pooled effect plays again each time
// it leaves its pool; disabling it stops it and clears its particles. Each system draws from its
// own random source, restarted from `randomSeed` on every Play(), so runs repeat exactly and do not
// disturb the game's random numbers. Once warm, a step allocates nothing.
//
// A particle starts with `startColor`, or one of `startColors` picked at random when that palette
// is given; over its life its colour is multiplied by the colour-over-lifetime keys and its size by
// the size-over-lifetime line. The renderer module's material (shader "Particles") tints every
// particle by its "_Color" and fades particles out within "_NearFade" world units of the camera,
// so a camera passing through an effect is not covered by it.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace engine {

class FieldVisitor;
class Material;

struct ParticleColorKey {
  float time = 0.0f;  // share of the particle's life, 0..1
  Color color = Color::white;
  void Describe(FieldVisitor& visitor);
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the emission cycle
  int count = 0;
  void Describe(FieldVisitor& visitor);
};

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 0.0f;
  float size = 1.0f;
  Color color = Color::white;
};

class ParticleSystem : public Component {
public:
  struct MainModule {
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    std::vector<Color> startColors;  // when given, each particle takes one at random
    float gravityModifier = 0.0f;    // times the physics gravity
    bool playOnAwake = true;
    int maxParticles = 1000;
    void Describe(FieldVisitor& visitor);
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    void Describe(FieldVisitor& visitor);
  };
  struct ShapeModule {
    float angle = 25.0f;  // half-angle of the emission cone, degrees
    void Describe(FieldVisitor& visitor);
  };

  struct ColorOverLifetimeModule {
    bool enabled = false;
    std::vector<ParticleColorKey> keys;  // by time; between keys the colour runs linearly
    // The multiplier at `life` (0..1): white with no keys, the end keys' colours outside them.
    Color Evaluate(float life) const;
    void Describe(FieldVisitor& visitor);
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.0f;  // multipliers of the start size at birth and at death
    float end = 1.0f;
    void Describe(FieldVisitor& visitor);
  };
  struct RendererModule {
    Ref<Material> material;
    // The material's tint (white without one) and the distance from the camera inside which
    // particles fade out (0: none).
    Color Tint() const;
    float NearFade() const;
    void Describe(FieldVisitor& visitor);
  };
  static constexpr std::string_view kShader = "Particles";
  static constexpr std::string_view kNearFade = "_NearFade";

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  RendererModule renderer;
  std::uint32_t randomSeed = 0;

  // Starts a new emission cycle from time 0 (also restarts a system that is playing).
  void Play();
  // Ends emission; the particles alive live on unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  // Emitting, or still showing particles of its last emission.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Seconds into the current emission cycle.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // What `particle` shows now: its colour (with the tint) and size over its life.
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  // Emits `count` particles at once, whether playing or not.
  void Emit(int count);
  // Advances the system by `deltaTime` seconds (the particle module calls it every frame).
  void Simulate(float deltaTime);

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void EmitBursts(float from, float to);

  std::vector<Particle> particles_;
  Random random_{0};
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;  // fractional particles owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
  bool firstStep_ = false;  // bursts at time 0 fire on the first step of a cycle
};

}  // namespace engine
