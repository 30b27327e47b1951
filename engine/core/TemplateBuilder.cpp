/*
 * Builds objects from JSON in two passes. Build walks a node and its children, making or copying
 * an object and filling its transform and components, while the field readers gather references by
 * path in pending_. ResolveReferences then looks those paths up, so it belongs after the last
 * Build. Most mistakes are logged and counted and the work goes on, so callers judge the result by
 * errors() and missingRequired().
 */
#include "engine/core/TemplateBuilder.h"

#include <typeindex>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// A key outside this list is reported but does not stop the node, so a new node key has to be
// added here as well as read in Build.
const std::vector<std::string> kNodeKeys = {"name",      "layer",      "tag",      "active",  "rect",
                                            "transform", "components", "children", "template"};

// An absent key counts as success and leaves `out` alone, so callers fill it with the value to
// keep beforehand. False means the key is there with the wrong type; `out` is untouched then too.
template <class T> bool ReadScalar(const json& node, const char* key, T& out) {
  const auto it = node.find(key);
  if (it == node.end()) return true;
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return false;
  } else if constexpr (std::is_same_v<T, int>) {
    // get<int> would silently cut a fraction or an oversized number, so the value is checked
    // first.
    if (!FitsWhole<int>(*it)) return false;
  } else {
    if (!it->is_string()) return false;
  }
  out = it->get<T>();
  return true;
}

}  // namespace

TemplateBuilder::TemplateBuilder(World& world, std::string file, bool asAssets)
    : world_(world), file_(std::move(file)), asAssets_(asAssets) {}

void TemplateBuilder::Error(const std::string& where, const std::string& message) {
  ++errors_;
  Log::Error(file_ + ": " + (where.empty() ? "/" : where) + ": " + message);
}

// Returns nullptr only when there is no object to go on with: the node is no JSON object, or its
// template is not a string or cannot be loaded. Other errors still give an object, and a child
// that fails is left out without harming its siblings.
GameObject* TemplateBuilder::Build(const json& node, Transform* parent, const std::string& where) {
  if (!node.is_object()) {
    Error(where, "expected an object node");
    return nullptr;
  }
  for (const auto& [key, value] : node.items())
    if (std::find(kNodeKeys.begin(), kNodeKeys.end(), key) == kNodeKeys.end())
      Error(where, "unknown key \"" + key + "\"");

  GameObject* go = nullptr;
  const bool fromTemplate = node.contains("template");
  if (fromTemplate) {
    if (!node["template"].is_string()) {
      Error(where, "\"template\" must be a resource path");
      return nullptr;
    }
    const std::string path = node["template"].get<std::string>();
    GameObject* source = Resources::LoadTemplate(path);
    if (!source) {
      Error(where, "no template \"" + path + "\"");
      return nullptr;
    }
    go = CopyHierarchy(source, parent, asAssets_);
  } else {
    // The kind of transform is chosen when the object is created, so this key is read ahead of the
    // others.
    bool rect = false;
    if (!ReadScalar(node, "rect", rect)) Error(where + "/rect", "expected true or false");
    go = asAssets_ ? world_.CreateAsset("GameObject", rect) : world_.CreateGameObject("GameObject", rect);
    if (parent) go->transform()->SetParent(parent, false);
  }

  // Starting from the object's own values makes absent keys keep what the template copy brought
  // along.
  std::string name = go->name(), tag = go->tag();
  int layer = go->layer();
  bool active = go->activeSelf();
  if (!ReadScalar(node, "name", name)) Error(where + "/name", "expected a string");
  if (!ReadScalar(node, "tag", tag)) Error(where + "/tag", "expected a string");
  // A bad layer leaves the object's layer as it is: 31 is set, while 32 or "UI" is reported and
  // skipped.
  if (!ReadScalar(node, "layer", layer) || layer < 0 || layer > 31) Error(where + "/layer", "expected a layer 0..31");
  else go->SetLayer(layer);
  if (!ReadScalar(node, "active", active)) Error(where + "/active", "expected true or false");
  go->SetName(name);
  go->SetTag(tag);
  go->SetActive(active);

  if (const auto it = node.find("transform"); it != node.end()) {
    // pending_ is shared by the readers of all nodes, so references from the whole file end up in
    // one list.
    JsonFieldReader reader(*it, file_, where + "/transform", pending_);
    reader.Read(*go->transform(), "Transform");
    errors_ += reader.errors();
    missingRequired_ += reader.missingRequired();
  }
  if (const auto it = node.find("components"); it != node.end()) {
    if (it->is_array()) ReadComponents(go, *it, where + "/components", fromTemplate);
    else Error(where + "/components", "expected an array");
  }
  if (const auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      Error(where + "/children", "expected an array");
    } else {
      for (std::size_t i = 0; i < it->size(); ++i)
        Build((*it)[i], go->transform(), where + "/children/" + std::to_string(i));
    }
  }
  return go;
}

// With `overriding`, each entry takes the first component of its type not yet taken, otherwise it
// adds one. If the copy has two components of a type and the list names that type three times, the
// first two entries change those in order and the third adds a new one.
void TemplateBuilder::ReadComponents(GameObject* go, const json& list, const std::string& where, bool overriding) {
  std::vector<Component*> overridden;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = where + "/" + std::to_string(i);
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      Error(at, "a component needs a \"type\"");
      continue;
    }
    const std::string type = entry["type"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Instance().Find(type);
    if (!info || !info->addTo) {
      Error(at, "unknown component type \"" + type + "\"");
      continue;
    }
    Component* target = nullptr;
    // typeid compares the exact class, so an entry for a base class does not take a component of a
    // derived one.
    if (overriding)
      for (const auto& c : go->components())
        if (std::type_index(typeid(*c)) == info->type &&
            std::find(overridden.begin(), overridden.end(), c.get()) == overridden.end()) {
          target = c.get();
          break;
        }
    if (!target) target = go->AddComponent(*info);
    // Added components are noted too; otherwise the next entry of that type would find the new one
    // and overwrite it.
    overridden.push_back(target);
    bool enabled = target->enabled();
    if (!ReadScalar(entry, "enabled", enabled)) Error(at + "/enabled", "expected true or false");
    target->SetEnabled(enabled);
    JsonFieldReader reader(entry, file_, at, pending_);
    reader.Read(*target, type, {"type", "enabled"});
    errors_ += reader.errors();
    missingRequired_ += reader.missingRequired();
  }
}

// Writes through the slots noted during the build, so the objects holding them must still be
// alive.
void TemplateBuilder::ResolveReferences(Transform* root) {
  for (const PendingRef& ref : pending_) {
    Transform* found = nullptr;
    if (root) {
      found = root->Find(ref.path);
    } else {
      // "Car/Wheel" splits into the root name "Car" and the rest "Wheel"; without a slash the
      // whole path is the root's name. When several roots share the name, they are tried in turn
      // until one has the rest of the path.
      const std::size_t slash = ref.path.find('/');
      const std::string first = ref.path.substr(0, slash);
      for (Transform* r : world_.roots())
        if (r->name() == first) {
          found = slash == std::string::npos ? r : r->Find(ref.path.substr(slash + 1));
          if (found) break;
        }
    }
    Object* target = found ? ref.type->fromGameObject(found->gameObject()) : nullptr;
    if (!target) {
      Error(ref.where, std::string(ref.required ? "the required" : "the") + " reference \"" + ref.path +
                           "\" finds no object of the field's type");
      // Counted on top of the error above, so a missing required reference shows in both totals.
      if (ref.required) ++missingRequired_;
      continue;
    }
    *ref.slot = target->handle();
  }
  pending_.clear();
}

}  // namespace engine
