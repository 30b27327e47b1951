/*
 * Tracks which mesh the filter shows and makes a private copy when mesh() is called; sharedMesh_
 * then points at that copy, so both accessors return the same mesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

MeshFilter::~MeshFilter() = default;

void MeshFilter::SetSharedMesh(Mesh* mesh) {
  sharedMesh_ = mesh;
  // Setting the filter's own copy again must not destroy it.
  if (copy_ && copy_.get() != mesh) copy_.reset();
}

Mesh* MeshFilter::mesh() {
  // The copy counts only while it is the mesh shown; Describe can write sharedMesh_ directly, and
  // then a fresh copy replaces the old one.
  if (copy_ && sharedMesh_.get() == copy_.get()) return copy_.get();
  auto copy = std::make_unique<Mesh>();
  if (const Mesh* source = sharedMesh_.get()) {
    copy->CopyFrom(*source);
    copy->SetName(source->name() + " Instance");
  }
  copy->RecalculateBounds();
  copy_ = std::move(copy);
  sharedMesh_ = copy_.get();
  return copy_.get();
}

void MeshFilter::Describe(FieldVisitor& v) { Field(v, "mesh", sharedMesh_); }

}  // namespace engine
