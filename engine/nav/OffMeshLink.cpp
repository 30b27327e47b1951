/*
 * Stores the link's authored fields and passes a change of activation on to a mesh.
 */
#include "engine/nav/OffMeshLink.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void OffMeshLink::SetActivated(bool on) {
  activated_ = on;
  // The flag is stored first, so the mesh refreshes against the new state. Without a mesh only the
  // flag changes.
  if (NavMesh* mesh = NavMesh::Find()) mesh->RefreshLink(this);
}

void OffMeshLink::Describe(FieldVisitor& v) {
  Field(v, "startTransform", startTransform_);
  Field(v, "endTransform", endTransform_);
  Field(v, "biDirectional", biDirectional_);
  Field(v, "linkType", linkType_);
  Field(v, "activated", activated_);
}

}  // namespace engine
