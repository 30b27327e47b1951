#pragma once
// CrackLoop: a demo driver that opens the crack on its object, closes it after `openSeconds`, and
// opens it again `closedSeconds` after that.

#include "engine/core/Component.h"

class CrackLoop : public engine::MonoBehaviour {
public:
  float openSeconds = 4.0f;
  float closedSeconds = 2.0f;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Update() override;

private:
  bool open = false;
  float timer = 0.0f;
};
