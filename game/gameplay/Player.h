#pragma once
// Player: the run's one vehicle. While the game is Playing it drives forward along its own axis,
// steers under the finger and ticks its gun. It carries the car, wheel and gun part models, whose
// shown level follows the pixel upgrades, and hands the gun to every gate it drives through.

#include <functional>
#include <map>

#include "engine/base/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/core/GameState.h"
#include "game/core/IUpdate.h"
#include "game/core/MonoSingleton.h"
#include "game/pixels/IPieceTagOwner.h"
#include "game/pixels/PixelPieceTag.h"
#include "game/resources/IResource.h"

class GunBehaviour;
class PieceTag;
class PlayerTempPixelBehaviour;
class SlideController;

class Player : public ORLEQ::Manager::MonoSingleton<Player>, public IResource, public IUpdate, public IPieceTagOwner {
public:
  using PixelUpgradeAction = engine::Delegate<void(int)>;

  // The visible model: the first child.
  engine::Transform* render() const;
  engine::Ref<SlideController> slideController;
  GunBehaviour* gunBehaviour() const;
  std::map<PixelPieceTag, engine::Ref<PieceTag>> TagMap;
  std::map<PixelPieceTag, PixelUpgradeAction> ActionMap;
  PlayerTempPixelBehaviour* tempPixelBehaviour() const;
  float speed = 0.0f;
  // Bullets made while loading, so that firing takes them from the pool.
  int prepareBulletCount = 40;

  int order() const override { return 0; }

  PieceTag* GetTag(PixelPieceTag tag) override;
  void ActiveTag(bool active, PixelPieceTag tag = PixelPieceTag::None) override;
  void RegistPixelUpgradeAction(PixelPieceTag tag, PixelUpgradeAction::CallbackType onPixelUpgradeAction);
  // A part that registered and goes takes its action back: the player may outlive it.
  void RemovePixelUpgradeAction(PixelPieceTag tag, const PixelUpgradeAction::CallbackType& onPixelUpgradeAction);
  void UpdateLevelPixel(int level, PixelPieceTag tag = PixelPieceTag::None);
  // Moves to (x, current height, z), at once or over 0.3 s.
  void SetPosition(engine::Vec3 position, bool anim = false, std::function<void()> onAnimEnd = {});

  ORLEQ::Coroutine::Routine Load() override;
  void GameUpdate() override;

  void OnTriggerEnter(engine::Collider* other) override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;
  void OnGUI() override;

private:
  void OnStateChange(GameState state);

  engine::Ref<engine::Transform> render_;
  engine::Ref<GunBehaviour> gunBehaviour_;
  engine::Ref<PlayerTempPixelBehaviour> tempPixelBehaviour_;
};
