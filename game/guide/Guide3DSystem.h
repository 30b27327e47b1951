#pragma once
// Guide3DSystem: the world presenter of the tutorial. For a world step it floats a 3D arrow above
// the target and turns a 2D pointer around the player towards it, and ends the step when the
// player comes within the step's reach distance (or when the target's IGuide says it is finished).
// Made on the first world step; its arrows are destroyed when the tutorial finishes.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/IUpdate.h"
#include "game/core/Singleton.h"
#include "game/guide/Arrow.h"
#include "game/guide/GuideInfo.h"

namespace ORLEQ::Manager {

class Guide3DSystem : public Singleton<Guide3DSystem>, public IUpdate {
public:
  static constexpr const char* Arrow3DPath = "Prefabs/Arrow";
  static constexpr const char* Arrow2DPath = "Prefabs/Arrow2D";

  void ReceiveGuideInfo(const GuideInfo& info);
  void GameUpdate() override;
  // Closes the step; the next one follows after 1 counted second.
  void EndGuide();

  engine::GameObject* Arrow3D() const { return arrow3D.get(); }
  ::Arrow* Arrow2D() const { return arrow2D.get(); }
  float HeightOffset() const { return heightOffset; }

private:
  friend class Singleton<Guide3DSystem>;
  Guide3DSystem();

  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> target;
  float distance = 0.0f;
  engine::Ref<engine::GameObject> arrow3D;
  engine::Ref<::Arrow> arrow2D;
  float heightOffset = 0.5f;
};

}  // namespace ORLEQ::Manager
