/*
 * Awake collects the child renderers and the authored scale once, while Wake starts each life by
 * resetting the age, choosing the colour and registering for updates. GameUpdate then drives the
 * scale until the duration is over, unregisters and hands the puff back.
 */
#include "game/effects/RunFX.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/RuntimeState.h"
#include "engine/math/Random.h"
#include "engine/render/Shader.h"
#include "game/core/UpdateExtend.h"
#include "game/resources/ObjectPool.h"

void RunFX::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "color", color);
  engine::Field(v, "randomColor", randomColor);
  engine::Field(v, "duration", duration);
  engine::Field(v, "shaderColorName", shaderColorName);
  engine::Field(v, "scaleCurve", scaleCurve);
}

RunFX::Shared& RunFX::shared() { return engine::RuntimeState::Get<Shared>(); }

void RunFX::Awake() {
  for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>())
    meshRenderers.emplace_back(renderer);
  shared().colorPropertyID = engine::Shader::PropertyToID(shaderColorName);
  originScale = transform()->localScale();
}

void RunFX::Wake() {
  age = 0.0f;
  engine::Color c = color;
  if (randomColor) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    engine::Color::RGBToHSV(color, h, s, v);
    float hue = engine::Random::Shared().Range(h - 0.1f, h + 0.1f);
    // A hue of 1.03 becomes 0.03, and -0.05 becomes 0.95.
    hue -= std::floor(hue);  // around the colour circle
    c = engine::Color::HSVToRGB(hue, s, v);
    // HSV carries no alpha, so a random colour gets 1 whatever the alpha of color.
    c.a = 1.0f;
  }
  Shared& s = shared();
  s.propertyBlock.SetColor(s.colorPropertyID, c);
  for (const auto& renderer : meshRenderers)
    if (renderer) renderer->SetPropertyBlock(s.propertyBlock);
  UpdateExtend::Regist(this, UpdateMode::Update);
}

void RunFX::GameUpdate() {
  age += engine::Time::deltaTime();
  // Ending here keeps the curve's input below 1, and a zero duration never reaches the division.
  if (age >= duration) {
    UpdateExtend::Remove(this, UpdateMode::Update);
    ORLEQ::Manager::ObjectPool::Instance().Destory(this);
    return;
  }
  // Scaling starts from the authored size, so frames do not compound.
  transform()->SetLocalScale(originScale * scaleCurve.Evaluate(age / duration));
}
