#pragma once
// AdHand: a hand cursor that follows the pointer and shows a pressed hand while the button is
// down, for recording advertisement footage: present only on the advert-sized device type.

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/IUpdate.h"

class AdHand : public engine::MonoBehaviour, public IUpdate {
public:
  engine::Ref<engine::Sprite> downHand;
  engine::Ref<engine::Sprite> upHand;

  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Ref<engine::Image> hand;
};
