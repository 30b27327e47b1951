/*
 * Plays the ending that starts when the player touches the boss. OnTriggerEnter pauses the game,
 * launches the body and registers GameUpdate, which for lookTime seconds dissolves the model,
 * sheds cubes and aims the camera, then switches to Complete. Awake records the starting dissolve
 * height and local position, and ResetState returns to them so the boss can be used again.
 * updateTime and startSub carry the sequence from frame to frame, and the kinematic flag tells
 * whether physics still moves the body.
 */
#include "game/gameplay/Boss.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/Layer.h"
#include "game/core/TimeHelp.h"
#include "game/core/UpdateExtend.h"
#include "game/effects/FXManager.h"
#include "game/gameplay/Player.h"
#include "game/input/CameraExtend.h"
#include "game/input/CameraFollowBehaviour.h"
#include "game/pixels/PieceTag.h"

using ORLEQ::Manager::GameManager;

int Boss::dissolveKey() {
  static const int id = engine::Shader::PropertyToID("_CutoffHeight");
  return id;
}

PieceTag* Boss::pieceTag() const { return pieceTag_.get(); }

void Boss::Describe(engine::FieldVisitor& v) { engine::Field(v, "lookTime", lookTime); }

void Boss::Awake() {
  LevelItemBase::Awake();
  pieceTag_ = GetComponentInChildren<PieceTag>(true);
  if (pieceTag_) pieceTag_->lieWhereLanded = true;
  if (auto* skinned = GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
    // The body is drawn by one renderer per bone; those authored with the same material take this
    // copy too, so the whole body dissolves at once.
    engine::Material* authored = skinned->sharedMaterial();
    // The authored material had to be read before this call, which swaps in the copy; afterwards
    // the other renderers could not be matched against it.
    dissolveMat = skinned->material();
    for (auto* other : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
      if (other != skinned && authored && other->sharedMaterial() == authored) other->SetMaterial(dissolveMat.get());
  }
  ragdollController = GetComponentInChildren<engine::PuppetMaster>(true);
  rigidbody = GetComponent<engine::Rigidbody>();
  if (dissolveMat) cullValue = dissolveMat->GetFloat(dissolveKey());
  // Serves both as the place to return to and as the ground height for the landing test in
  // GameUpdate.
  position = transform()->localPosition();
}

void Boss::ResetState() {
  if (dissolveMat) dissolveMat->SetFloat(dissolveKey(), cullValue);
  if (pieceTag_) {
    // The cubes it left lying on the road last time would lie there for good, more each time.
    pieceTag_->RecycleLeftBehind();
    pieceTag_->RecyclePieces();
  }
  PuppetReset();
}

void Boss::PuppetReset() {
  if (rigidbody) {
    // Physics lets go of the body before it is put back, so gravity and leftover motion do not
    // carry it off again.
    rigidbody->SetIsKinematic(true);
    rigidbody->SetUseGravity(false);
  }
  if (engine::PuppetMaster* puppet = ragdollController.get()) {
    puppet->SetMode(engine::PuppetMaster::Mode::Disabled);
    puppet->SetState(engine::PuppetMaster::State::Alive);
  }
  transform()->SetLocalPosition(position);
  transform()->SetLocalRotation(engine::kQuatIdentity);
}

void Boss::PuppetDeath() {
  if (rigidbody) {
    // A kinematic body ignores forces, so the flag is cleared before AddForce.
    rigidbody->SetIsKinematic(false);
    rigidbody->SetUseGravity(true);
    rigidbody->AddForce(engine::kVecUp * 300.0f + engine::kVecForward * 200.0f, engine::ForceMode::Force);
  }
  // The ragdoll takes over 0.1 s after the launch. The callback captures the puppet's Ref and
  // checks it, because the puppet may be gone by then.
  TimeHelp::Delay(
      this,
      [puppet = ragdollController] {
        if (engine::PuppetMaster* live = puppet.get()) {
          live->SetMode(engine::PuppetMaster::Mode::Active);
          live->SetState(engine::PuppetMaster::State::Dead);
        }
      },
      0.1f);
}

void Boss::Land() {
  // Its own body meets nothing but the player (a trigger): it would fall through the road for
  // good, dragging the ragdoll and every cube it shed and left lying there down with it.
  if (rigidbody && !rigidbody->isKinematic()) rigidbody->SetIsKinematic(true);
}

void Boss::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != Layer::Player) return;
  if (engine::Transform* model = Player::Instance()->render()) FXManager::Instance()->PlayItemHitFX(model->position());
  GameManager::Instance()->Switch(GameState::Pause);
  PuppetDeath();
  // GameUpdate aims the camera itself, so following stays off until the sequence ends.
  if (auto* follow = CameraExtend::GetBehaviour<CameraFollowBehaviour>()) follow->follow = false;
  updateTime = 0.0f;
  UpdateExtend::Regist(this);
}

void Boss::GameUpdate() {
  updateTime += engine::Time::deltaTime();
  // Returning here keeps updateTime / lookTime below 1 further down, and a lookTime of 0 ends on
  // the first update without dividing.
  if (updateTime >= lookTime) {
    UpdateExtend::Remove(this);
    GameManager::Instance()->Switch(GameState::Complete);
    if (auto* follow = CameraExtend::GetBehaviour<CameraFollowBehaviour>()) {
      // LookAt has turned the camera, so its following rotation is restored before following
      // resumes.
      follow->transform()->SetLocalRotation(follow->LocalRotation());
      follow->follow = true;
    }
    startSub = false;
    // Covers a body still in the air when time runs out; Land does nothing if it has already
    // landed.
    Land();
    return;
  }
  // Once the body has reached height 5 this stays set, so the dissolve continues while it falls
  // back.
  if (!startSub && transform()->localPosition().y >= 5.0f) startSub = true;
  // The downward speed is required because at launch the body is still at its starting height and
  // would otherwise land at once.
  if (rigidbody && rigidbody->velocity().y < 0.0f && transform()->localPosition().y <= position.y) Land();
  // The drop is 0.3 per update, whatever the frame time: ten updates take a height of 5 to 2.
  // cullValue keeps the starting height for ResetState.
  if (startSub && dissolveMat) dissolveMat->SetFloat(dissolveKey(), dissolveMat->GetFloat(dissolveKey()) - 0.3f);
  if (engine::Transform* camera = CameraExtend::transform()) camera->LookAt(transform());
  // Cubes are shed by elapsed time, not health: 1.5 s into a lookTime of 3 gives 0.5.
  if (pieceTag_) pieceTag_->UpdatePiece(0, updateTime / lookTime, true);
}
