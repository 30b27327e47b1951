#include "game/pixels/PixelPiece.h"

#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/GameRules.h"
#include "game/core/Layer.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/effects/GameSounds.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelContainer.h"
#include "game/pixels/PixelManager.h"

using ORLEQ::Manager::GameManager;

const int PixelPiece::ColorID = engine::Shader::PropertyToID("_BaseColor");

void PixelPiece::Awake() {
  renderer = GetComponentInChildren<engine::MeshRenderer>(true);
  collider = GetComponent<engine::BoxCollider>();
  if (engine::BoxCollider* box = collider.get()) box->SetEnabled(false);
  // A copy of a cube that once fell carries its switched-off body along: reuse it.
  body_ = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = body_.get()) body->SetEnabled(false);
}

void PixelPiece::Describe(engine::FieldVisitor& v) { engine::Field(v, "color", color); }

void PixelPiece::SetColors() {
  if (engine::MeshRenderer* r = renderer.get()) r->material()->SetColor(ColorID, color);
}

void PixelPiece::Warm() {
  if (engine::MeshRenderer* r = renderer.get()) r->material();
  // Its collider and its body watch its transform once it falls.
  transform()->ReserveObservers(2);
  if (body_.get()) return;
  engine::Rigidbody* body = AddBody();
  body->SetEnabled(false);
  body_ = body;
}

engine::Rigidbody* PixelPiece::AddBody() {
  // Room for just one more component: the thousands of cubes in the box keep no spare room.
  gameObject()->ReserveComponents(static_cast<int>(gameObject()->components().size()) + 1);
  return gameObject()->AddComponent<engine::Rigidbody>();
}

void PixelPiece::OnDestroy() {
  // The world goes before the managers: a falling cube's manager is still there.
  if (fallingSlot_ >= 0) PixelManager::Instance().SetFalling(*this, false);
}

void PixelPiece::EnablePhysics(bool enabled) {
  if (enabled != (fallingSlot_ >= 0)) PixelManager::Instance().SetFalling(*this, enabled);
  if (engine::BoxCollider* box = collider.get()) box->SetEnabled(enabled);
  engine::Rigidbody* body = body_.get();
  if (!enabled) {
    if (body) body->SetEnabled(false);
    return;
  }
  if (!body) {
    body_ = AddBody();
    return;
  }
  body->SetVelocity(engine::kVecZero);
  body->SetAngularVelocity(engine::kVecZero);
  body->SetEnabled(true);
}

void PixelPiece::LieDown(const engine::Collision& collision) {
  // Nothing picks it up: it lies where it landed as a placed cube, so the world does not step
  // thousands of bodies that would only settle (and that a ragdoll beside them keeps awake). It
  // comes to lie on the ground, not in it as far as this step's fall took it.
  const engine::ContactPoint* deepest = nullptr;
  for (const engine::ContactPoint& contact : collision.contacts)
    if (!deepest || contact.separation < deepest->separation) deepest = &contact;
  if (deepest && deepest->separation < 0.0f)
    transform()->SetPosition(transform()->position() - deepest->normal * deepest->separation);
  EnablePhysics(false);
}

void PixelPiece::KillTweens() {
  // Dropped before completing: a jump's completion punches, which kills tweens again.
  if (jumpTween.IsActive()) std::exchange(jumpTween, {}).Complete();
  jumpTween = {};
  if (punchTween.IsActive()) std::exchange(punchTween, {}).Complete();
  punchTween = {};
}

void PixelPiece::Jump(engine::Vec3 jumpPosition) {
  KillTweens();
  transform()->SetLocalRotation(engine::kQuatIdentity);
  jumpTween = engine::Tweens::LocalJump(transform(), jumpPosition, jumpPosition.y, 1, 0.5f).OnComplete({this, [this] {
                                                                                                          Punch();
                                                                                                        }});
}

void PixelPiece::Punch() {
  KillTweens();
  punchTween = engine::Tweens::PunchScale(transform(), engine::Vec3(0.2f), 0.3f, 10, 1.0f);
}

void PixelPiece::Wake() {}

void PixelPiece::Recycle() {
  KillTweens();
  EnablePhysics(false);
}

void PixelPiece::OnCollisionEnter(const engine::Collision& collision) {
  // Cubes thrown out of the container stay its children and are never picked up again.
  if (PixelContainer::Holds(transform())) return;
  const engine::GameObject* other = collision.gameObject.get();
  const engine::BoxCollider* box = collider.get();
  if (!other || other->layer() != Layer::Ground || !box || !box->enabled()) return;
  if (!GameManager::IsStateEqual({GameState::Playing, GameState::Fail})) {
    const engine::Transform* parent = transform()->parent();
    const PieceTag* model = parent ? parent->gameObject()->GetComponent<PieceTag>() : nullptr;
    if (model && model->lieWhereLanded) LieDown(collision);
    return;
  }
  PixelContainer* container = PixelCurrencyManager::Instance().Container();
  if (engine::Random::Shared().Range(0, GameRules::Cubes::boxChance) != 0 || !container) {
    PixelManager::Instance().RecyclePiece(this);
    return;
  }
  KillTweens();
  EnablePhysics(false);
  GameSounds::Play(GameSound::CubeInBox);
  container->AddPiece(this);
}
