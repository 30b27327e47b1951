#pragma once
// AvatarCloth: rebuilds a skinned character from several skinned parts (body, clothes) onto one
// skeleton: one renderer on the skeleton, bound to the skeleton's namesakes of the parts' bones.
// Either every source sub-mesh keeps its own sub-mesh and material, or all main textures are
// packed into one atlas with a single material and the texture coordinates remapped. Source meshes
// end with the texture coordinates they had. When the textures cannot fit even scaled down, the
// atlas is given up (one error line) and the parts keep their own materials.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/mesh/MeshCombiner.h"
#include "engine/render/Material.h"

namespace engine {
class SkinnedMeshRenderer;
}

class AvatarCloth : public engine::MonoBehaviour {
public:
  static constexpr int COMBINE_TEXTURE_MAX = 512;
  static constexpr std::string_view COMBINE_DIFFUSE_TEXTURE = "_MainTex";

  // The atlas material's shader.
  std::string shader = "Standard";

  void CombineSceneObject(engine::GameObject* skeleton, const std::vector<engine::SkinnedMeshRenderer*>& meshes,
                          bool combine);

  engine::Material* NewMaterial() const { return newMaterial.get(); }
  engine::Texture2D* NewDiffuseTex() const { return newDiffuseTex.get(); }
  void Describe(engine::FieldVisitor& visitor) override;

private:
  // The atlas material and the records' remapped pieces; false when the textures cannot fit.
  bool BuildAtlas(std::vector<std::unique_ptr<engine::Mesh>>& pieces);

  std::vector<engine::Transform*> transforms;
  std::vector<engine::Material*> materials;
  std::vector<engine::CombineInstance> combineInstances;
  std::vector<engine::Transform*> bones;
  std::vector<std::vector<engine::Vec2>> olduv;
  std::unique_ptr<engine::Material> newMaterial;
  std::unique_ptr<engine::Texture2D> newDiffuseTex;
};
