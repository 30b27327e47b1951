#pragma once
// PixelUpgradePanel: the pixel-upgrade stop. Opening it pauses the run and swings the camera to a
// close view of the car, then shows a button beside the car and one beside its gun; holding them
// pays carried pixels into the parts (PixelUpgradeBtn). Closing brings the camera back, resumes
// the run.

#include "engine/math/Math.h"
#include "game/economy/UpgradeType.h"
#include "game/pixels/IPixelUpgradeSource.h"
#include "game/ui/windows/PixelUpgradePanelProp.h"

class CameraFollowBehaviour;
class Player;

class PixelUpgradePanel : public PixelUpgradePanelProp, public IPixelUpgradeSource {
public:
  // The camera's offset from the car while the window is open.
  static constexpr engine::Vec3 targetCameraPosition{4.0f, 5.0f, 7.0f};
  // The camera's world rotation while the window is open: Euler (25, -150, 0).
  static engine::Quat targetCameraRotation();
  static CameraFollowBehaviour* cameraFollowBehaviour();

  void Awake() override;
  void Show() override;
  void Hide() override;

  // Forwards to the button of `type` (Pixel_Car or Pixel_Gun); other types are ignored.
  void RegistOnPixelUpdate(UpgradeType type, PixelUpdateAction::CallbackType callback) override;
  // Places the car's button beside the car and the gun's beside the gun.
  void SetPixelPositions();

  PixelUpgradeBtn* Button(UpgradeType type) const;

private:
  // The player placed in the scene (found by its tag, so that none is made), or none.
  static Player* ScenePlayer();
  static engine::Vec3 CarPosition();
  static engine::Vec3 GunPosition();
};
