#pragma once
// OffMeshLink: an authored connection between two places of the navigation mesh that walking
// cannot join — a gap to jump, a ledge to climb or drop from. Built into the mesh with it.
//
// `linkType` says what the link stands for: a manual link (climbed by characters that traverse
// links themselves), or a drop-down or jump-across, which such characters jump. Deactivating a
// link takes it out of new paths at once; an agent already on it finishes its traversal.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

enum class OffMeshLinkType { LinkTypeManual = 0, LinkTypeDropDown = 1, LinkTypeJumpAcross = 2 };

class OffMeshLink : public Behaviour {
public:
  Transform* startTransform() const { return startTransform_.get(); }
  void SetStartTransform(Transform* t) { startTransform_ = t; }
  Transform* endTransform() const { return endTransform_.get(); }
  void SetEndTransform(Transform* t) { endTransform_ = t; }
  bool biDirectional() const { return biDirectional_; }
  void SetBiDirectional(bool on) { biDirectional_ = on; }
  OffMeshLinkType linkType() const { return linkType_; }
  void SetLinkType(OffMeshLinkType type) { linkType_ = type; }
  bool activated() const { return activated_; }
  void SetActivated(bool on);

  void Describe(FieldVisitor& visitor) override;

private:
  Ref<Transform> startTransform_;
  Ref<Transform> endTransform_;
  bool biDirectional_ = true;
  OffMeshLinkType linkType_ = OffMeshLinkType::LinkTypeManual;
  bool activated_ = true;
};

// What an agent knows of the link it stands on; `valid` is false when it stands on none.
struct OffMeshLinkData {
  bool valid = false;
  bool activated = false;
  OffMeshLinkType linkType = OffMeshLinkType::LinkTypeManual;
  Vec3 startPos{0.0f};
  Vec3 endPos{0.0f};
  Ref<OffMeshLink> offMeshLink;
};

}  // namespace engine
