#pragma once
// Patrol: walks the character on its object between way points — the direct children of
// `partrolTransParent`, in child order or at random — waiting `waitTime` seconds at each.
//
// Needs one way point to patrol and two to patrol at random; with fewer it stays put (one way
// point at random is visited again and again).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/characters/AIBase.h"
#include "game/core/IUpdate.h"

class Patrol : public engine::MonoBehaviour, public IUpdate {
public:
  bool Patroling() const { return patroling; }
  // A change switches the component on or off (off leaves the dispatcher).
  void SetPatroling(bool value);
  // The scene's switch; changing it while the game runs switches the patrol too.
  void SetPatrolingInspector(bool value);

  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

  // The way point the character was last sent to, -1 before the first.
  int CurrentIndex() const { return curIndex; }

  engine::Ref<engine::Transform> partrolTransParent;
  float waitTime = 1.0f;
  bool inOrder = true;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void Next();

  bool patroling = true;
  bool patrolingInspector = true;
  engine::Ref<AIBase> ai;
  std::vector<engine::Vec3> positions;
  int curIndex = -1;
  float wait = 0.0f;
};
