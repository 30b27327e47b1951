/*
 * Drives the vehicle and ties it to the game state, the upgrades and the gates. Awake collects the
 * parts and queues Load with the resource collection; Start binds the state change, which adds or
 * removes the per-frame tick. Load connects the upgrade callbacks, and these reach the part models
 * through UpdateLevelPixel. TagMap holds the models by tag and ActionMap the listeners to be told
 * of the same level change.
 */
#include "game/gameplay/Player.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/ReadOnly.h"
#include "game/core/GameManager.h"
#include "game/core/UpdateExtend.h"
#include "game/economy/UpgradeManager.h"
#include "game/effects/FXManager.h"
#include "game/gameplay/Bullet.h"
#include "game/gameplay/DecisionDoor.h"
#include "game/gameplay/GunBehaviour.h"
#include "game/gameplay/SlideController.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PlayerTempPixelBehaviour.h"
#include "game/resources/ResourceCollection.h"

using ORLEQ::Manager::GameManager;

engine::Transform* Player::render() const { return render_.get(); }
GunBehaviour* Player::gunBehaviour() const { return gunBehaviour_.get(); }
PlayerTempPixelBehaviour* Player::tempPixelBehaviour() const { return tempPixelBehaviour_.get(); }

void Player::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "speed", speed);
  engine::Field(v, "prepareBulletCount", prepareBulletCount, CNNameAttribute("预准备子弹个数"));
}

void Player::Awake() {
  MonoSingleton::Awake();
  if (Existing() != this) return;  // a second copy, already on its way out
  slideController = GetComponent<SlideController>();
  gunBehaviour_ = GetComponentInChildren<GunBehaviour>();
  tempPixelBehaviour_ = GetComponentInChildren<PlayerTempPixelBehaviour>();
  if (transform()->childCount() > 0) render_ = transform()->GetChild(0);
  for (PieceTag* piece : GetComponentsInChildren<PieceTag>()) {
    // One piece is kept per tag: if two share a tag, the later one found replaces the earlier.
    TagMap[piece->tag] = piece;
    // Indexing alone creates an empty entry, so each tag found here has a delegate before anyone
    // registers.
    ActionMap[piece->tag];
  }
  auto& resources = ORLEQ::Manager::ResourceCollection::Instance();
  resources.Regist(this, 0);
  // The body falls and reacts to forces only once loading has completed; this is where gravity
  // goes on and kinematic goes off.
  resources.RegistOnCompleteAction({this, [this] {
                                      if (auto* body = GetComponent<engine::Rigidbody>()) {
                                        body->SetUseGravity(true);
                                        body->SetIsKinematic(false);
                                      }
                                    }});
}

// The game manager may outlive the scene: the binding belongs to this player and goes with it.
void Player::Start() { GameManager::Instance()->RegistOnStateChangeAction({this, &Player::OnStateChange}); }

void Player::OnStateChange(GameState state) {
  if (state == GameState::Playing) {
    UpdateExtend::Regist(this, UpdateMode::Update);
    // Pointer movement from before the run must not turn into a sideways jump on the first tick.
    if (slideController) slideController->Resync();
  } else {
    // Every state other than Playing stops driving, steering and the gun together, since all three
    // hang on this one registration.
    UpdateExtend::Remove(this, UpdateMode::Update);
  }
}

ORLEQ::Coroutine::Routine Player::Load() {
  // The upgrades outlive the scene: their calls belong to this player and go with it.
  UpgradeManager& upgrades = UpgradeManager::Instance();
  for (const UpgradeType type : {UpgradeType::Income, UpgradeType::Speed, UpgradeType::Hurt})
    upgrades.RegistUpgradeCallback(
        type, {this, [this](UpgradeBase&) { FXManager::Instance()->PlayLevelUpFX(transform()->position()); }});
  // The yield splits the loading work into steps, so the bullets are made in a later one than the
  // effect callbacks.
  co_yield nullptr;
  // The task belongs to this player (ResourceCollection), so it is still here at this step.
  upgrades.RegistUpgradeCallback(UpgradeType::Pixel_Car, {this, [this](UpgradeBase& upgrade) {
                                                            // Upgrade levels count from 1 and model levels from
                                                            // 0: upgrade level 3 shows model level 2. The car
                                                            // upgrade changes body and wheels alike.
                                                            UpdateLevelPixel(upgrade.level() - 1, PixelPieceTag::Car);
                                                            UpdateLevelPixel(upgrade.level() - 1, PixelPieceTag::Wheel);
                                                          }});
  upgrades.RegistUpgradeCallback(UpgradeType::Pixel_Gun, {this, [this](UpgradeBase& upgrade) {
                                                            UpdateLevelPixel(upgrade.level() - 1, PixelPieceTag::Gun);
                                                          }});
  Bullet::Prepare(prepareBulletCount);
  co_yield nullptr;
}

void Player::GameUpdate() {
  // Speed is in units per second along the vehicle's own forward axis. Steering follows and the
  // gun ticks last, so it works from this frame's position.
  transform()->Translate(engine::kVecForward * speed * engine::Time::deltaTime(), engine::Space::Self);
  if (slideController) slideController->OnSlideController();
  if (gunBehaviour_) gunBehaviour_->GameUpdate();
}

PieceTag* Player::GetTag(PixelPieceTag tag) {
  const auto found = TagMap.find(tag);
  return found == TagMap.end() ? nullptr : found->second.get();
}

void Player::ActiveTag(bool active, PixelPieceTag tag) {
  // None stands for all the pieces here, not for a missing one; it is also the default argument.
  if (tag == PixelPieceTag::None) {
    for (const auto& [key, piece] : TagMap)
      if (piece) piece->gameObject()->SetActive(active);
    return;
  }
  if (PieceTag* piece = GetTag(tag)) piece->gameObject()->SetActive(active);
}

void Player::RegistPixelUpgradeAction(PixelPieceTag tag, PixelUpgradeAction::CallbackType onPixelUpgradeAction) {
  // Indexing makes the entry if needed, so a listener may register for a tag that has no piece.
  ActionMap[tag] += std::move(onPixelUpgradeAction);
}

void Player::RemovePixelUpgradeAction(PixelPieceTag tag, const PixelUpgradeAction::CallbackType& onPixelUpgradeAction) {
  // Uses find rather than indexing, so removing from an unknown tag does nothing and adds no
  // entry.
  if (const auto found = ActionMap.find(tag); found != ActionMap.end()) found->second -= onPixelUpgradeAction;
}

void Player::UpdateLevelPixel(int level, PixelPieceTag tag) {
  if (tag == PixelPieceTag::None) {
    // All models change before any listener is called, so a listener sees the pieces already at
    // the new level. A single tag keeps the same order below.
    for (const auto& [key, piece] : TagMap)
      if (piece) piece->UpdatePiece(level);
    for (const auto& [key, action] : ActionMap)
      if (!action.Empty()) action(level);
    return;
  }
  if (PieceTag* piece = GetTag(tag)) piece->UpdatePiece(level);
  if (const auto found = ActionMap.find(tag); found != ActionMap.end() && !found->second.Empty()) found->second(level);
}

void Player::SetPosition(engine::Vec3 position, bool anim, std::function<void()> onAnimEnd) {
  // The height stays the player's own: at y = 1, a request for (2, 5, 30) leads to (2, 1, 30).
  const engine::Vec3 target{position.x, transform()->position().y, position.z};
  if (anim) {
    engine::Tween move = engine::Tweens::Move(transform(), target, 0.3f);
    // The callback belongs to the animated move only; the immediate path below does not call it.
    if (onAnimEnd) move.OnComplete(std::move(onAnimEnd));
    if (render_) engine::Tweens::LocalRotateQuaternion(render_.get(), engine::kQuatIdentity, 0.3f);
    return;
  }
  transform()->SetPosition(target);
  // The model's own turn is cleared too, so the vehicle stands straight in its parent's frame
  // after being placed.
  if (render_) render_->SetLocalRotation(engine::kQuatIdentity);
}

void Player::OnTriggerEnter(engine::Collider* other) {
  // Without a gun there is nothing to hand to a gate, so the contact is ignored.
  if (!other || !gunBehaviour_ || !gunBehaviour_->gun) return;
  if (auto* door = other->gameObject()->GetComponent<DecisionDoor>()) door->Execute(*gunBehaviour_->gun);
}

void Player::OnGUI() {
  for (int digit = 1; digit <= 5; ++digit) {
    // Relies on the digit key codes being consecutive: digit 3 is Alpha0 + 3 and sets all parts
    // and listeners to level 2.
    const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
    if (engine::Input::GetKeyDown(key)) UpdateLevelPixel(digit - 1, PixelPieceTag::None);
  }
}
