#pragma once
// PlaceObjects: builds the roots of a {"objects": [...]} file into the current scene, as a scene
// load would, and activates them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentText.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/core/World.h"

namespace engine::test {

// The roots built; a file that cannot be read or built fails the test (`what` names it).
inline std::vector<GameObject*> PlaceObjects(const std::filesystem::path& path, const std::string& what = "") {
  std::string text;
  EXPECT_TRUE(ReadTextFile(path, text)) << path;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  std::vector<GameObject*> roots;
  if (j.is_discarded() || !j.contains("objects")) {
    ADD_FAILURE() << path << " is no {\"objects\": [...]} file";
    return roots;
  }
  World& world = *World::Current();
  {
    World::BuildScope scope(world);
    TemplateBuilder builder(world, path.string(), false);
    const auto& objects = j["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
      roots.push_back(builder.Build(objects[i], nullptr, "/objects/" + std::to_string(i)));
    builder.ResolveReferences(nullptr);
    EXPECT_EQ(builder.errors(), 0) << path << what;
  }
  for (GameObject* root : roots) world.Activate(root);
  return roots;
}

}  // namespace engine::test
