#pragma once
// TemplateBuilder: makes game object hierarchies from the JSON of a template or a scene.
//
// A node is {"name", "layer", "tag", "active", "rect" (a rectangle transform), "transform" (its
// fields), "components": [{"type": "ClassName", ...fields}], "children": [nodes]}; or it names
// another template to copy, {"template": "Prefabs/Wheel", ...}, where the other keys override the
// copy: name, layer, tag, active and transform; components whose type the copy already has get
// their fields overridden (in order), others are added; children are added.
// References by path resolve once the whole file is built (see JsonFieldReader).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ContentText.h"
#include "engine/core/JsonFieldReader.h"

namespace engine {

class World;

class TemplateBuilder {
public:
  TemplateBuilder(World& world, std::string file, bool asAssets);
  // Builds one node (and its subtree) under `parent`. `where` is the node's place in the file.
  GameObject* Build(const nlohmann::json& node, Transform* parent, const std::string& where);
  // Resolves the references by path: relative to `root`, or from the scene's roots when nullptr.
  void ResolveReferences(Transform* root);
  int errors() const { return errors_; }
  // Required references left without an object: what was built cannot be used as it stands.
  int missingRequired() const { return missingRequired_; }

private:
  void Error(const std::string& where, const std::string& message);
  void ReadComponents(GameObject* go, const nlohmann::json& list, const std::string& where, bool overriding);

  World& world_;
  std::string file_;
  bool asAssets_;
  std::vector<PendingRef> pending_;
  int errors_ = 0;
  int missingRequired_ = 0;
};

}  // namespace engine
