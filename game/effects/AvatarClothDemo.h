#pragma once
// AvatarClothDemo: a demo driver that puts its parts onto its skeleton with the AvatarCloth on its
// object when the scene starts.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SkinnedMeshRenderer.h"

class AvatarClothDemo : public engine::MonoBehaviour {
public:
  engine::Ref<engine::GameObject> skeleton;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> parts;
  bool combine = true;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Start() override;
};
