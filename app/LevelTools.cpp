/*
 * Runs one of three authoring tools inside a temporary engine runtime and returns its exit code.
 * One lists the placeable items, one reports which item each object of a template maps to, and one
 * regenerates the children of an object and stores them in the template file. The last two look at
 * a template twice, as raw JSON and as loaded objects, and match the two views by node paths of
 * names joined with '/'. RunLevelTool sets up the log and the runtime first, since the tools load
 * through engine resources.
 */
#include "app/LevelTools.h"

#include "app/ResourcePath.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/gameplay/LevelEditConfig.h"
#include "game/gameplay/LevelItemBase.h"
#include "game/gameplay/ReplaceObjects.h"
#include "game/registry/GameClasses.h"

namespace {

using nlohmann::json;

// Climbs from the node to the root and puts each name in front, leaving the root's own name out.
// CopiedTemplates builds its keys in the same form, and Convert's lookup depends on the two
// agreeing. The root itself gives an empty path.
std::string PathBelow(const engine::Transform* node, const engine::Transform* root) {
  std::string path;
  for (; node && node != root; node = node->parent())
    path = path.empty() ? node->gameObject()->name() : node->gameObject()->name() + "/" + path;
  return path;
}

// Appends depth first, each parent ahead of its own children, and leaves out the starting node.
void Descendants(engine::Transform* node, std::vector<engine::Transform*>& out) {
  for (engine::Transform* child : node->children()) {
    out.push_back(child);
    Descendants(child, out);
  }
}

int Items() {
  auto* config = engine::Resources::Load<LevelEditConfig>(LevelEditConfig::DefaultPath);
  if (!config) {
    engine::Log::Error(
        fmt::format("pixelway level items: no LevelEditConfig record at {0}", LevelEditConfig::DefaultPath));
    return 1;
  }
  const std::vector<std::string> names = config->GetItemList();
  for (std::size_t i = 0; i < names.size(); ++i) std::cout << i << '\t' << names[i] << '\n';
  std::cout << fmt::format("RoadWidth {0}, RoadOffset {1}\n", config->RoadWidth, config->RoadOffset());
  return 0;
}

// The template file of resource path `templatePath`, parsed; false (with one error line starting
// with `what`) when it cannot be read or is no JSON object.
bool ReadTemplateFile(const std::string& templatePath, const std::string& what, std::filesystem::path& file,
                      json& document) {
  if (!IsResourcePath(templatePath)) {
    engine::Log::Error(what + ": the template must be a resource path below Resources/");
    return false;
  }
  // Levels/Level_1 becomes Levels/Level_1.json below the resources folder.
  file = engine::Resources::ResourcesFolder() / (templatePath + ".json");
  std::string text;
  if (!engine::ReadTextFile(file, text)) {
    engine::Log::Error(fmt::format("{0}: cannot read {1}", what, file.string()));
    return false;
  }
  // With exceptions turned off, malformed text yields a discarded value, which is no object
  // either, so the check below covers both broken JSON and a wrong top-level type.
  document = json::parse(text, nullptr, false);
  if (!document.is_object()) {
    engine::Log::Error(fmt::format("{0}: {1} is no template", what, file.string()));
    return false;
  }
  return true;
}

// For every node of a template file below its root that is a copy of another template, that
// template's resource path, by the node's path (names joined by '/').
void CopiedTemplates(const json& node, const std::string& path, std::map<std::string, std::string>& out) {
  // The key is tested first because operator[] on a const json needs it to exist. A node without a
  // children array ends the recursion.
  if (!node.contains("children") || !node["children"].is_array()) return;
  for (const json& child : node["children"]) {
    if (!child.is_object()) continue;
    const std::string name = child.value("name", std::string());
    // The top call passes an empty path, so the first level gets bare names: Row, then Row/Markers
    // below it.
    const std::string below = path.empty() ? name : path + "/" + name;
    if (child.contains("template") && child["template"].is_string())
      out.emplace(below, child["template"].get<std::string>());
    // The search goes on below a copied template too, so copies nested inside it get entries of
    // their own.
    CopiedTemplates(child, below, out);
  }
}

// Prints one line for each object that maps to an item, then the totals. Objects that map to
// nothing are skipped without a message and still give exit code 0; only a template or config that
// cannot be loaded gives 1.
int Convert(const std::string& templatePath) {
  const std::string what = "pixelway level convert " + templatePath;
  std::filesystem::path file;
  json document;
  if (!ReadTemplateFile(templatePath, what, file, document)) return 1;
  auto* config = engine::Resources::Load<LevelEditConfig>(LevelEditConfig::DefaultPath);
  engine::GameObject* level = engine::Resources::LoadTemplate(templatePath);
  if (!config || !level) {
    engine::Log::Error(
        fmt::format("{0}: cannot load {1}", what, !config ? LevelEditConfig::DefaultPath : templatePath));
    return 1;
  }
  config->GetItemList();
  // A placed item is named for its place in the level, not for its template: it maps by the
  // template it copies. Objects that copy none map by their own name.
  std::map<std::string, std::string> copied;
  // The origins are taken from the file's JSON, where a copied node names its template under
  // "template".
  CopiedTemplates(document, "", copied);
  std::vector<engine::Transform*> objects;
  Descendants(level->transform(), objects);
  int mapped = 0;
  for (engine::Transform* object : objects) {
    const std::string path = PathBelow(object, level->transform());
    const auto copy = copied.find(path);
    const engine::GameObject* origin =
        copy != copied.end() ? engine::Resources::LoadTemplate(copy->second) : object->gameObject();
    const std::vector<LevelItemBase*> found = config->TryConvert({origin});
    if (found.empty()) continue;
    // An object counts once however many items it converts to, and the first one found is the one
    // printed.
    ++mapped;
    std::cout << path << " -> " << found.front()->gameObject()->name() << '\n';
  }
  std::cout << fmt::format("{0} of {1} objects map to placeable items\n", mapped, objects.size());
  return 0;
}

// The node at `objectPath` (names joined by '/') below `root`'s children, or nullptr.
json* FindNode(json& root, const std::string& objectPath) {
  // Each pass resolves one name and steps down a level. For Row/Markers the first pass takes
  // characters 0 to 3 and sets start to 4; the second finds no further slash, takes the rest up to
  // 11 and sets start to 12, which ends the loop.
  json* node = &root;
  std::size_t start = 0;
  while (start <= objectPath.size()) {
    const std::size_t end = std::min(objectPath.find('/', start), objectPath.size());
    const std::string name = objectPath.substr(start, end - start);
    json* next = nullptr;
    if (node->contains("children") && (*node)["children"].is_array())
      for (json& child : (*node)["children"])
        if (child.is_object() && child.value("name", std::string()) == name) next = &child;
    // One missing name fails the whole path; a partly matched path never returns its last good
    // node.
    if (!next) return nullptr;
    node = next;
    start = end + 1;
  }
  return node;
}

// Runs the component on a live copy of the template, then carries only the resulting children over
// into the JSON document. The rest of the document keeps its values, because the file is written
// from the parsed JSON and not from the live objects.
int Replace(const std::string& templatePath, const std::string& objectPath) {
  const std::string what = fmt::format("pixelway level replace {0} {1}", templatePath, objectPath);
  std::filesystem::path file;
  json document;
  if (!ReadTemplateFile(templatePath, what, file, document)) return 1;
  // This points into document, so nothing may restructure the document until the new children have
  // been assigned through it.
  json* node = FindNode(document, objectPath);
  if (!node) {
    engine::Log::Error(fmt::format("{0}: {1} has no object {2}", what, file.string(), objectPath));
    return 1;
  }
  // The live component holds its target as an object, while the file has to name it by resource
  // path, so the path is picked out of the JSON.
  std::string targetPath;
  if (node->contains("components") && (*node)["components"].is_array())
    for (const json& component : (*node)["components"])
      if (component.value("type", std::string()) == "ReplaceObjects" && component.contains("replaceTarget") &&
          component["replaceTarget"].is_object())
        targetPath = component["replaceTarget"].value("asset", std::string());
  engine::GameObject* source = engine::Resources::LoadTemplate(templatePath);
  // Works on an instance, so that the component changes the copy and not the loaded template.
  engine::GameObject* live = source ? engine::Instantiate(source) : nullptr;
  engine::Transform* object = live ? live->transform()->Find(objectPath) : nullptr;
  auto* replace = object ? object->gameObject()->GetComponent<ReplaceObjects>() : nullptr;
  // Both views are required: the path to write into the file and the live component that does the
  // work. A failure at any earlier lookup also ends here, since each one passes null along.
  if (targetPath.empty() || !replace || !replace->replaceTarget) {
    engine::Log::Error(what + ": the object has no ReplaceObjects whose replaceTarget names a template asset");
    return 1;
  }
  replace->Replace();

  // Each new child becomes a reference to the target template with its name, local position and
  // local rotation, the quaternion in x, y, z, w order. The old children array is replaced whole,
  // so an object left with no children gets an empty array.
  json children = json::array();
  for (const engine::Transform* child : object->children()) {
    const engine::Vec3 p = child->localPosition();
    const engine::Quat q = child->localRotation();
    children.push_back({{"template", targetPath},
                        {"name", child->gameObject()->name()},
                        {"transform", {{"position", {p.x, p.y, p.z}}, {"rotation", {q.x, q.y, q.z, q.w}}}}});
  }
  (*node)["children"] = std::move(children);
  std::ofstream out(file);
  // Indents by one space. This json type keeps object keys sorted, so the file comes out in
  // alphabetical key order.
  out << document.dump(1) << '\n';
  if (!out) {
    engine::Log::Error(fmt::format("{0}: cannot write {1}", what, file.string()));
    return 1;
  }
  std::cout << fmt::format("replaced {0} children of {1} in {2} with {3}\n", object->childCount(), objectPath,
                           templatePath, targetPath);
  return 0;
}

}  // namespace

int RunLevelTool(const ProgramOptions& options) {
  engine::RuntimeOptions ro;
  ro.contentDir = options.contentDir.empty() ? PIXELWAY_CONTENT_DIR : options.contentDir;
  ro.storeSettings = false;
  engine::Log::AddSink(std::make_shared<engine::TerminalSink>());
  RegisterGameClasses();
  // Stays 1 when levelTool matches none of the names below.
  int code = 1;
  {
    // The inner block destroys the runtime before the sinks are cleared, so anything it logs while
    // shutting down still reaches the terminal.
    engine::Runtime runtime(ro);
    if (options.levelTool == "items") code = Items();
    else if (options.levelTool == "convert") code = Convert(options.levelTemplate);
    else if (options.levelTool == "replace") code = Replace(options.levelTemplate, options.levelObject);
  }
  engine::Log::ClearSinks();
  return code;
}
