/*
 * Reads the ignored layer pairs from the content's JSON file and switches each off in the
 * process-wide collision matrix, stopping at the first fault.
 */
#include "engine/physics/PhysicsProjectSettings.h"

#include <string>

#include "engine/core/ContentText.h"
#include "engine/log/Log.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// The type is tested first because get<int>() throws on a string; 8.0 is a float and is refused.
bool IsLayer(const nlohmann::json& value) {
  return value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < CollisionMatrix::kLayerCount;
}

}  // namespace

void ApplyPhysicsProjectSettings(const std::filesystem::path& contentRoot) {
  const std::filesystem::path file = contentRoot / "ProjectSettings" / "Physics.json";
  std::error_code ec;
  // With an error code the check does not throw; a failed check counts as no file.
  if (!std::filesystem::exists(file, ec)) return;
  const std::string name = file.string();
  std::string text;
  if (!ReadTextFile(file, text)) {
    Log::Error("Physics settings: cannot read " + name);
    return;
  }
  const nlohmann::json j = ParseJsonReporting(text, name);
  if (j.is_discarded()) return;
  const auto pairs = j.is_object() ? j.find("ignoreLayerCollisions") : j.end();
  if (!j.is_object() || pairs == j.end() || !pairs->is_array()) {
    Log::Error("Physics settings: " + name + " has no \"ignoreLayerCollisions\" list");
    return;
  }
  for (std::size_t i = 0; i < pairs->size(); ++i) {
    const nlohmann::json& pair = (*pairs)[i];
    // The size is tested before the elements are read. With [[8, 8], [5, 40], [1, 2]], 8-8 is
    // applied, entry 1 is logged and 1-2 is never reached.
    if (!pair.is_array() || pair.size() != 2 || !IsLayer(pair[0]) || !IsLayer(pair[1])) {
      Log::Error("Physics settings: " + name + ": \"ignoreLayerCollisions\" entry " + std::to_string(i) +
                 " is not two layers in 0..31: " + pair.dump());
      return;
    }
    Physics::IgnoreLayerCollision(pair[0].get<int>(), pair[1].get<int>());
  }
}

}  // namespace engine
