/*
 * Turns build indices and scene names into loaded scenes. LoadScene checks a request and notes it
 * in the runtime's State; ProcessPendingLoad later hands it to LoadSceneNow, which swaps the
 * objects of the current world. LoadBuildList has to succeed first, since with an empty list no
 * index is in range.
 */
#include "engine/core/Scenes.h"

#include "engine/core/ContentText.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// In both active and pending, -1 stands for none. activeName is a copy, so it outlives a later
// change of the build list.
struct State {
  std::vector<std::string> buildList;
  int active = -1;
  std::string activeName;
  int pending = -1;
  Delegate<void(int)> loaded;
};

// The runtime's: each starts with no build list and no scene.
State& S() { return RuntimeState::Get<State>(); }

}  // namespace

bool Scenes::LoadBuildList() {
  const auto file = Resources::ContentRoot() / "Scenes" / "BuildList.json";
  std::string text;
  if (!ReadTextFile(file, text)) {
    Log::Error("Scenes: no build list at " + file.string());
    return false;
  }
  const nlohmann::json j = ParseJsonReporting(text, file.string());
  if (j.is_discarded()) return false;
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    Log::Error(file.string() + ": expected {\"scenes\": [names]}");
    return false;
  }
  std::vector<std::string> names;
  for (const auto& n : j["scenes"]) {
    if (!n.is_string()) {
      Log::Error(file.string() + ": scene names must be strings");
      return false;
    }
    names.push_back(n.get<std::string>());
  }
  // Replaced only after each name has been checked, so a failed read leaves the earlier list in
  // force.
  S().buildList = std::move(names);
  return true;
}

int Scenes::sceneCountInBuildSettings() { return static_cast<int>(S().buildList.size()); }
const std::vector<std::string>& Scenes::buildList() { return S().buildList; }

// Takes the first match: a name listed twice gives the lower index, and the later entry can be
// reached by index only. An unknown name gives -1.
int Scenes::BuildIndexOf(std::string_view name) {
  const auto& list = S().buildList;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

void Scenes::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scenes: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  // The last valid request before the end of the frame wins; a refused one leaves an earlier
  // request standing.
  S().pending = buildIndex;
}

void Scenes::LoadScene(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scenes: no scene named \"" + std::string(name) + "\" in the build list");
    return;
  }
  S().pending = index;
}

bool Scenes::LoadSceneNow(int buildIndex) {
  World* world = World::Current();
  if (!world || buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scenes: no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  const std::string& name = S().buildList[static_cast<std::size_t>(buildIndex)];
  const auto file = Resources::ContentRoot() / "Scenes" / (name + ".json");
  std::string text;
  if (!ReadTextFile(file, text)) {
    Log::Error("Scenes: cannot read " + file.string());
    return false;
  }
  const nlohmann::json j = ParseJsonReporting(text, file.string());
  if (j.is_discarded()) return false;
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
    Log::Error(file.string() + ": expected {\"objects\": [...]}");
    return false;
  }
  // The old objects go only once the new file has been read and its shape checked, so a bad file
  // leaves the running scene as it was.
  world->DestroySceneObjects();
  std::vector<GameObject*> roots;
  {
    World::BuildScope scope(*world);
    TemplateBuilder builder(*world, file.string(), false);
    const auto& objects = j["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (GameObject* go = builder.Build(objects[i], nullptr, "/objects/" + std::to_string(i))) roots.push_back(go);
    // References wait until the last root is built, as a path may lead to a root further down the
    // file.
    builder.ResolveReferences(nullptr);
  }
  // Set before the activation, so code that runs while the roots wake already sees the new scene
  // as the active one.
  S().active = buildIndex;
  S().activeName = name;
  // Activating one root can destroy another, so handles are kept instead of pointers and each is
  // resolved right before use; one that resolves to nothing is skipped.
  std::vector<ObjectHandle> handles;
  for (GameObject* go : roots) handles.push_back(go->handle());
  for (ObjectHandle h : handles)
    if (auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h))) world->Activate(go);
  S().loaded(buildIndex);
  return true;
}

int Scenes::activeSceneIndex() { return S().active; }
const std::string& Scenes::activeSceneName() { return S().activeName; }
Delegate<void(int)>& Scenes::sceneLoaded() { return S().loaded; }

void Scenes::ProcessPendingLoad() {
  const int pending = S().pending;
  if (pending < 0) return;
  // Cleared before the load: a request made while the scene loads is then kept for the next call,
  // and a failed load is not tried again each frame.
  S().pending = -1;
  LoadSceneNow(pending);
}

}  // namespace engine
