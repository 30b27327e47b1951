/*
 * Runs particle systems and checks how many particles live, how they move and how they look. A
 * system made with playOnAwake off is started by Play or Emit and advanced by Simulate, so each
 * test sets the exact time steps; one test leaves both to activation and the frame loop. The
 * fixture's systems start with no emission rate and a single cycle of 1 s, so a test sees only the
 * particles it asks for.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::RuntimeTest {
protected:
  // The object stays inactive while it is set up, because activating it is what starts a system
  // with playOnAwake. Activated first, it would start playing before these settings were in place.
  // The game object holds the component, so callers must not delete the pointer.
  ParticleSystem* MakeSystem(bool playOnAwake = true) {
    GameObject* go = GameObject::Create("FX");
    go->SetActive(false);
    auto* system = go->AddComponent<ParticleSystem>();
    system->main.playOnAwake = playOnAwake;
    system->main.duration = 1.0f;
    system->main.loop = false;
    system->main.startLifetime = 0.5f;
    system->emission.rateOverTime = 0.0f;
    go->SetActive(true);
    return system;
  }
};

TEST_F(ParticleSystemTest, BurstsEmitAtTheirTimesAndParticlesDieAtTheirLifetime) {
  ParticleSystem* system = MakeSystem(false);
  // Each burst is a time in the cycle and a count. Particles live 0.5 s, so the five from time 0
  // are gone before 0.6 and the three from 0.5 before 1.1.
  system->emission.bursts = {{0.0f, 5}, {0.5f, 3}};
  system->Play();
  system->Simulate(0.1f);
  EXPECT_EQ(system->particleCount(), 5) << "a burst at 0 fires on the first step";
  system->Simulate(0.3f);
  // At t = 0.4 the first burst is still younger than its lifetime and the second is not yet due.
  EXPECT_EQ(system->particleCount(), 5);
  system->Simulate(0.2f);  // t = 0.6: the first burst's particles are 0.6 s old, the second is born
  EXPECT_EQ(system->particleCount(), 3);
  system->Simulate(0.5f);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isEmitting()) << "one cycle without looping";
  EXPECT_FALSE(system->isPlaying()) << "done once the last particle died";
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondAndLoopingRepeatsTheBursts) {
  ParticleSystem* system = MakeSystem(false);
  system->main.loop = true;
  // Longer than the whole test, so no particle dies and the count equals the number emitted.
  system->main.startLifetime = 10.0f;
  system->emission.rateOverTime = 10.0f;
  system->emission.bursts = {{0.0f, 2}};
  system->Play();
  // A cycle lasts 1 s, so the burst of 2 fires at 0 and again at 1. Fifteen steps of 0.1 do not
  // add up to exactly 1.5 in float, hence the tolerance of one particle below.
  for (int i = 0; i < 15; ++i) system->Simulate(0.1f);
  // 1.5 s at 10 per second, and the burst at the start of both cycles.
  EXPECT_NEAR(system->particleCount(), 15 + 4, 1);
  EXPECT_TRUE(system->isEmitting());
  system->Stop();
  system->Simulate(0.1f);
  EXPECT_NEAR(system->particleCount(), 19, 1) << "stopping ends emission, not the particles";
  // With true the living particles are removed as well, so the system is no longer playing.
  system->Stop(true);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyFromTheObjectAtStartSpeedAndFallWithGravity) {
  ParticleSystem* system = MakeSystem(false);
  system->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  // Removes the spread, so the particle starts straight up and x must stay at 1.
  system->shape.angle = 0.0f;
  system->main.startSpeed = 4.0f;
  system->main.gravityModifier = 1.0f;
  system->Emit(1);
  ASSERT_EQ(system->particleCount(), 1);
  system->Simulate(0.25f);
  const Particle& p = system->particles()[0];
  const float g = Physics::gravity().y;
  EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
  // Gravity changes the velocity first, and the new velocity then moves the particle for the whole
  // step. With g = -10, for example, the speed becomes 4 - 2.5 = 1.5 and y = 2 + 1.5 * 0.25 =
  // 2.375; moving first would give 3.
  EXPECT_NEAR(p.position.y, 2.0f + (4.0f + g * 0.25f) * 0.25f, 1e-4f);
  EXPECT_NEAR(p.age, 0.25f, 1e-6f);
}

TEST_F(ParticleSystemTest, TheFrameLoopStepsEnabledSystemsAndEnablingPlaysOnAwake) {
  ParticleSystem* system = MakeSystem(true);
  // The system is already playing, but no step has run yet, so a burst at time 0 set now still
  // fires.
  system->emission.bursts = {{0.0f, 4}};
  EXPECT_TRUE(system->isPlaying());
  Step();
  EXPECT_EQ(system->particleCount(), 4);
  system->gameObject()->SetActive(false);
  EXPECT_EQ(system->particleCount(), 0) << "disabling clears";
  system->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(system->particleCount(), 4) << "enabled again, it plays again";
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  ParticleSystem* a = MakeSystem(false);
  ParticleSystem* b = MakeSystem(false);
  for (ParticleSystem* s : {a, b}) {
    // Set before Play and followed by the same calls in the same order, so both systems draw the
    // same random numbers.
    s->randomSeed = 7;
    s->Play();
    s->Emit(3);
    s->Simulate(0.1f);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
  // Particles of one system must differ from each other; otherwise the equality above would prove
  // little.
  EXPECT_NE(a->particles()[0].velocity, a->particles()[1].velocity);
}

TEST_F(ParticleSystemTest, ParticlesChangeColourAndSizeOverTheirLifeAndTakeTheMaterialsTint) {
  ParticleSystem* system = MakeSystem(false);
  system->main.startLifetime = 1.0f;
  system->main.startSize = 2.0f;
  system->main.startColors = {Color::red, Color::green, Color::blue};
  system->colorOverLifetime.enabled = true;
  // Alpha holds at 1 for the first half of the life and then falls to 0 at the end.
  system->colorOverLifetime.keys = {{0.0f, Color::white}, {0.5f, Color::white}, {1.0f, Color{1, 1, 1, 0}}};
  system->sizeOverLifetime.enabled = true;
  system->sizeOverLifetime.start = 1.0f;
  system->sizeOverLifetime.end = 0.5f;
  // Enough particles that each of the three colours should turn up: with even draws, the chance of
  // missing one is about 3 * (2/3)^30, or 0.002 %.
  system->Emit(30);
  int reds = 0, greens = 0, blues = 0;
  for (const Particle& p : system->particles()) {
    // Compares the colour given at birth, which is kept apart from the fade that ColorOf adds.
    // Each comparison adds 0 or 1.
    reds += p.color == Color::red;
    greens += p.color == Color::green;
    blues += p.color == Color::blue;
  }
  EXPECT_EQ(reds + greens + blues, 30) << "every particle takes a palette colour";
  EXPECT_GT(reds, 0);
  EXPECT_GT(greens, 0);
  EXPECT_GT(blues, 0);

  const Particle& first = system->particles().front();
  EXPECT_EQ(system->ColorOf(first).a, 1.0f) << "born opaque";
  EXPECT_EQ(system->SizeOf(first), 2.0f);
  // At age 0.75 of a 1 s life, alpha is halfway from 1 to 0, and the size factor is 1 - 0.75 * 0.5
  // = 0.625, giving 1.25. The particle is fetched again below so that no reference is held across
  // the step.
  system->Simulate(0.75f);
  EXPECT_NEAR(system->ColorOf(system->particles().front()).a, 0.5f, 1e-4f) << "half way from the hold key to the end";
  EXPECT_NEAR(system->SizeOf(system->particles().front()), 2.0f * 0.625f, 1e-4f);

  EXPECT_EQ(system->renderer.NearFade(), 0.0f) << "no material: no fade, no tint";
  Material material(std::string(ParticleSystem::kShader));
  material.SetColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
  material.SetFloat(ParticleSystem::kNearFade, 2.0f);
  system->renderer.material = &material;
  EXPECT_NEAR(system->ColorOf(system->particles().front()).r * 2.0f, system->particles().front().color.r, 1e-4f);
  EXPECT_EQ(system->renderer.NearFade(), 2.0f);
  // The material is a local that dies at the end of this test, while the system lives on until the
  // runtime goes, so the pointer has to be cleared.
  system->renderer.material = nullptr;
}

}  // namespace
}  // namespace engine
