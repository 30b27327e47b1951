#pragma once
// LinkDoor: the parent of a linked set of gates; passing one takes them all away.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DecisionDoor;

class LinkDoor : public engine::MonoBehaviour {
public:
  std::vector<engine::Ref<DecisionDoor>> doors;

  void Active(bool active);

protected:
  void Awake() override;
};
