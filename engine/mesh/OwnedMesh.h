#pragma once
// OwnedMesh: keeps a mesh made at run time (a hull, a merged mesh) alive exactly as long as the
// object that shows it. Copies of the object share nothing: the field is not described.

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class OwnedMesh : public Component {
public:
  // Takes `mesh` and returns it for the caller to hand to a filter or collider.
  Mesh* Keep(std::unique_ptr<Mesh> mesh);

private:
  std::vector<std::unique_ptr<Mesh>> meshes_;
};

}  // namespace engine
