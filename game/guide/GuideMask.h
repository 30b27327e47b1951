#pragma once
// GuideMask: drives the hole in the guide window's darkening mask. The hole starts as large as the
// screen and closes, smoothly, on a circle around the step's target: half the target's diagonal
// plus `radiusOffset`. The hole's centre and radius go to the image's material as "_Center" and
// "_Slider" (canvas units of the UI root).

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/core/IUpdate.h"
#include "game/guide/GuideInfo.h"

class GuideMask : public engine::MonoBehaviour, public IUpdate {
public:
  static int CenterKey();
  static int SliderKey();

  // Margin added to the target's half diagonal, canvas units.
  float radiusOffset = 30.0f;

  // Puts the hole's centre on the step's target and opens the hole to the whole screen.
  void RefreshMask(const GuideInfo& info);
  // Shows or hides the mask image.
  void Active(bool active);
  // Closes the hole over about `time` seconds, then runs `onEnd` (when given).
  void DoMaskAnim(float time, std::function<void()> onEnd);
  void GameUpdate() override;

  float EndRadius() const { return endRadius; }
  engine::Material* MaskMaterial() const { return maskMat.get(); }

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  engine::Ref<engine::Image> maskImg;
  std::array<engine::Vec3, 4> corners{};
  float startRadius = 0.0f;
  float endRadius = 0.0f;
  engine::Ref<engine::Material> maskMat;
  float shrinkVelocity = 0.0f;
  float shrinkTime = 0.0f;
  std::function<void()> onShrinkEnd;
};
