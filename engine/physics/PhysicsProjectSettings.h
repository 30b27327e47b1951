#pragma once
// The content's physics settings: "ProjectSettings/Physics.json" under the content root, read when
// a runtime's physics world is made. It lists the layer pairs that never meet:
//
//   { "ignoreLayerCollisions": [[8, 8], [5, 9]] }
//
// No file: the matrix stays as it is. A file that does not parse or a pair that is not two layers
// in 0..31 is one error line naming the file; the pairs before it still apply.

#include <filesystem>

namespace engine {

void ApplyPhysicsProjectSettings(const std::filesystem::path& contentRoot);

}  // namespace engine
