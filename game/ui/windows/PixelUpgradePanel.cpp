/*
 * Ties the state of the run, the camera and the two upgrade buttons together. Show pauses the run,
 * frees the camera from its follower and opens the window when the camera has arrived; Hide closes
 * the window first and resumes the run when the camera is back. Upgrade callbacks set in Awake
 * pass each new requirement to the matching button. The player is looked up by tag at each use,
 * and a missing player, car or gun gives the zero position.
 */
#include "game/ui/windows/PixelUpgradePanel.h"

#include "game/gameplay/Level.h"
#include "game/resources/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Extend.h"
#include "game/core/GameManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/effects/FXManager.h"
#include "game/core/Tag.h"
#include "game/gameplay/GunBehaviour.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/Player.h"
#include "game/pixels/PlayerTempPixelBehaviour.h"
#include "game/input/CameraExtend.h"
#include "game/input/CameraFollowBehaviour.h"
#include "game/resources/SceneManager.h"

using ORLEQ::Manager::GameManager;

engine::Quat PixelUpgradePanel::targetCameraRotation() { return engine::EulerToQuat({25.0f, -150.0f, 0.0f}); }

CameraFollowBehaviour* PixelUpgradePanel::cameraFollowBehaviour() {
  return CameraExtend::GetBehaviour<CameraFollowBehaviour>();
}

Player* PixelUpgradePanel::ScenePlayer() {
  const engine::GameObject* go = engine::GameObject::FindWithTag(Tag::Player);
  return go ? go->GetComponent<Player>() : nullptr;
}

engine::Vec3 PixelUpgradePanel::CarPosition() {
  const Player* player = ScenePlayer();
  return player && player->render() ? player->render()->position() : engine::kVecZero;
}

engine::Vec3 PixelUpgradePanel::GunPosition() {
  const Player* player = ScenePlayer();
  return player && player->gunBehaviour() ? player->gunBehaviour()->transform()->position() : engine::kVecZero;
}

PixelUpgradeBtn* PixelUpgradePanel::Button(UpgradeType type) const {
  if (type == UpgradeType::Pixel_Car) return PixelUpgradeBtn_Car.get();
  if (type == UpgradeType::Pixel_Gun) return PixelUpgradeBtn_Gun.get();
  return nullptr;
}

void PixelUpgradePanel::Awake() {
  PixelUpgradePanelProp::Awake();
  if (CloseBtn) CloseBtn->onClick += {this, [this] { Hide(); }};
  // The upgrades outlive the scene: their calls belong to this window and go with it.
  for (const UpgradeType type : {UpgradeType::Pixel_Car, UpgradeType::Pixel_Gun}) {
    UpgradeManager::Instance().RegistUpgradeCallback(
        type, {this, [this, type](UpgradeBase& upgrade) {
                 // The cast drops any fraction, so a value of 49.9 asks for 49 pixels.
                 if (PixelUpgradeBtn* button = Button(type))
                   button->SetNewCostValue(static_cast<int>(upgrade.value()), upgrade.ReachMaxLevel());
                 SetPixelPositions();
               }});
  }
  // The button calls a new listener at once, so the effect is also requested here, during Awake,
  // and then with each payment. The position is read at each call, so the effect appears where the
  // car is at that moment.
  RegistOnPixelUpdate(UpgradeType::Pixel_Car,
                      [](int, float) { FXManager::Instance()->PlayPixelLevelUpFX(CarPosition()); });
  RegistOnPixelUpdate(UpgradeType::Pixel_Gun,
                      [](int, float) { FXManager::Instance()->PlayPixelLevelUpFX(GunPosition()); });
  // The base version only: this class's own Hide would also switch the game to Playing and move
  // the camera.
  PixelUpgradePanelProp::Hide();
}

void PixelUpgradePanel::RegistOnPixelUpdate(UpgradeType type, PixelUpdateAction::CallbackType callback) {
  if (PixelUpgradeBtn* button = Button(type)) button->RegistOnPixelUpdate(std::move(callback));
}

void PixelUpgradePanel::SetPixelPositions() {
  if (PixelUpgradeBtn_Car)
    if (engine::RectTransform* rect = PixelUpgradeBtn_Car->RectTransform())
      rect->SetAnchoredPosition(Extend::WorldToUGUI(CarPosition()) + engine::Vec2(-250.0f, -50.0f));
  if (PixelUpgradeBtn_Gun)
    if (engine::RectTransform* rect = PixelUpgradeBtn_Gun->RectTransform())
      rect->SetAnchoredPosition(Extend::WorldToUGUI(GunPosition()) + engine::Vec2(250.0f, 30.0f));
}

void PixelUpgradePanel::Show() {
  GameManager::Instance()->Switch(GameState::Pause);
  // Following stops before the tweens start, so that the follower and the tweens do not both steer
  // the camera. It is turned on again after the way back.
  if (CameraFollowBehaviour* follower = cameraFollowBehaviour()) follower->follow = false;
  engine::Transform* camera = CameraExtend::transform();
  // Run once the camera has arrived, because SetPixelPositions projects world points to the screen
  // and would place the buttons for the old view if called earlier.
  const auto opened = [this] {
    PixelUpgradePanelProp::Show();
    SetPixelPositions();
    if (const Player* player = ScenePlayer(); player && player->tempPixelBehaviour())
      player->tempPixelBehaviour()->Show();
  };
  if (!camera) {
    opened();
    return;
  }
  // For a car at (0, 0, 10) the camera goes to (4, 5, 17). Both tweens last 0.7 s, and the move
  // alone carries the completion.
  engine::Tweens::Move(camera, CarPosition() + targetCameraPosition, 0.7f).OnComplete({this, opened});
  engine::Tweens::RotateQuaternion(camera, targetCameraRotation(), 0.7f);
}

void PixelUpgradePanel::Hide() {
  PixelUpgradePanelProp::Hide();
  if (const Player* player = ScenePlayer(); player && player->tempPixelBehaviour())
    player->tempPixelBehaviour()->HideAll();
  CameraFollowBehaviour* follower = cameraFollowBehaviour();
  engine::Ref<CameraFollowBehaviour> followRef(follower);
  // Captures no window pointer, only the reference to the follower, which is tested again when the
  // tween ends.
  const auto resumed = [followRef] {
    GameManager::Instance()->Switch(GameState::Playing);
    if (Level* level = ORLEQ::Manager::SceneManager::CurrentLevel()) level->EnableMoneyCollider();
    if (followRef) followRef->follow = true;
  };
  engine::Transform* camera = CameraExtend::transform();
  // Without a camera or a follower there is no way back to animate, so the run resumes at once
  // instead of staying paused.
  if (!camera || !follower) {
    resumed();
    return;
  }
  // The target is read once, at closing; the game stays in Pause until the camera has reached it.
  engine::Tweens::Move(camera, follower->FollowPosition(), 0.7f).OnComplete(resumed);
  engine::Tweens::LocalRotateQuaternion(camera, follower->LocalRotation(), 0.7f);
}
