/*
 * Keeps the shared list of enabled lights current as lights are enabled, disabled or destroyed,
 * and exposes colour and intensity to field visitors.
 */
#include "engine/render/Light.h"

#include "engine/base/EnabledRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace engine {
namespace {
using EnabledLights = EnabledRegistry<Light>;
}  // namespace

// A light destroyed while still listed would otherwise leave a dangling pointer behind.
Light::~Light() { EnabledLights::Remove(this); }

const std::vector<Light*>& Light::allLights() { return EnabledLights::items(); }

void Light::OnEnable() { EnabledLights::Add(this); }

void Light::OnDisable() { EnabledLights::Remove(this); }

void Light::Describe(FieldVisitor& v) {
  Field(v, "color", color_);
  Field(v, "intensity", intensity_);
}

}  // namespace engine
