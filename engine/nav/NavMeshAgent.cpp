/*
 * Walks an object over the navigation mesh with a Detour path corridor. Tick drives everything: it
 * puts the agent on the mesh when needed, then either crosses a link, or runs a pending path
 * search and takes one step along the corridor. Setting a destination only records it, and the
 * search waits for the next Tick. The agent's own position lies on the mesh; the object is written
 * from it, raised by the base offset, and the written value is remembered to notice moves made by
 * other code.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {

// Both the corridor's capacity and the size of the array FindPath fills; they must agree so that a
// found path fits the corridor.
constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 8;

Vec3 V(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) { corridor_->init(kMaxPath); }

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
  if (NavMesh* nav = NavMesh::Current()) nav->Add(this);
}

// The destination is kept. Clearing placed_ makes the next Tick place the agent anew, which
// requests a path to it again.
void NavMeshAgent::OnDisable() {
  if (NavMesh* nav = NavMesh::Find()) nav->Remove(this);
  placed_ = false;
  onLink_ = false;
  linkData_ = {};
  velocity_ = kVecZero;
}

Vec3 NavMeshAgent::ObjectBase() const { return transform()->position() - kVecUp * baseOffset_; }

void NavMeshAgent::WritePosition() {
  transform()->SetPosition(position_ + kVecUp * baseOffset_);
  // Read back rather than computed, so Tick compares like with like and rounding inside the
  // transform does not look like a move.
  written_ = transform()->position();
}

bool NavMeshAgent::Place(Vec3 position) {
  NavMesh* nav = NavMesh::Find();
  if (!nav || !nav->HasMesh()) return placed_ = false;
  // Half sizes of the search box: 2 to each side, and the agent's height, at least 1, up and down.
  // With no polygon inside it the agent stays unplaced and Tick tries again.
  const float extents[3] = {2.0f, std::max(height_, 1.0f), 2.0f};
  dtPolyRef ref = 0;
  float nearest[3];
  nav->query()->findNearestPoly(&position.x, extents, &nav->filter(), &ref, nearest);
  if (!ref) return placed_ = false;
  corridor_->reset(ref, nearest);
  position_ = V(nearest);
  placed_ = true;
  meshVersion_ = nav->version();
  WritePosition();
  // The reset left a corridor of a single polygon, so an existing destination needs a new search
  // from here.
  pathPending_ = hasDestination_;
  return true;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  NavMesh* nav = NavMesh::Find();
  if (!nav || !nav->HasMesh() || !isActiveAndEnabled()) return false;
  if (!placed_ && !Place(ObjectBase())) return false;
  const float extents[3] = {5.0f, std::max(height_ * 2.0f, 2.0f), 5.0f};
  dtPolyRef ref = 0;
  float nearest[3];
  nav->query()->findNearestPoly(&target.x, extents, &nav->filter(), &ref, nearest);
  // A target with no mesh nearby changes only the status; an earlier destination and path stay in
  // force.
  if (!ref) {
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    return false;
  }
  destination_ = V(nearest);
  hasDestination_ = true;
  pathPending_ = true;
  return true;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  isStopped_ = stopped;
  // The path survives a stop, so walking resumes from standstill when the flag is cleared.
  if (stopped) velocity_ = kVecZero;
}

// Relies on Tick having checked the mesh and placed the agent. The pending flag is cleared first,
// so a failed search is not repeated every frame.
void NavMeshAgent::FindPath() {
  pathPending_ = false;
  NavMesh* nav = NavMesh::Find();
  dtNavMeshQuery* query = nav->query();
  const float extents[3] = {5.0f, std::max(height_ * 2.0f, 2.0f), 5.0f};
  dtPolyRef endRef = 0;
  float end[3];
  // The end polygon is looked up again from the stored position, since polygon references do not
  // carry over to a newly built mesh.
  query->findNearestPoly(&destination_.x, extents, &nav->filter(), &endRef, end);
  dtPolyRef path[kMaxPath];
  int count = 0;
  const dtPolyRef startRef = corridor_->getFirstPoly();
  const dtStatus status =
      endRef ? query->findPath(startRef, endRef, &position_.x, end, &nav->filter(), path, &count, kMaxPath)
             : DT_FAILURE;
  if (dtStatusFailed(status) || count == 0) {
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    hasPath_ = false;
    remainingDistance_ = 0.0f;
    return;
  }
  float target[3] = {end[0], end[1], end[2]};
  pathStatus_ = NavMeshPathStatus::PathComplete;
  if (path[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT)) {
    // Out of reach: walk to the nearest point of the part that can be reached.
    pathStatus_ = NavMeshPathStatus::PathPartial;
    query->closestPointOnPoly(path[count - 1], end, target, nullptr);
  }
  corridor_->setCorridor(target, path, count);
  hasPath_ = true;
  // Straight-line estimate; Follow replaces it with the length along the corners.
  remainingDistance_ = glm::length(V(target) - position_);
}

void NavMeshAgent::Follow(float dt) {
  NavMesh* nav = NavMesh::Find();
  dtNavMeshQuery* query = nav->query();
  float corners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef polys[kMaxCorners];
  const auto measure = [&](int n) {
    float d = 0.0f;
    Vec3 prev = position_;
    for (int i = 0; i < n; ++i) {
      d += glm::length(V(&corners[i * 3]) - prev);
      prev = V(&corners[i * 3]);
    }
    // Beyond a link the rest of the way is not straightened yet: count it as the crow flies.
    if (n > 0 && (flags[n - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION))
      d += glm::length(V(corridor_->getTarget()) - prev);
    return d;
  };
  // The corridor returns only the next corners of the straightened path, ending the list at the
  // first link.
  int n = corridor_->findCorners(corners, flags, polys, kMaxCorners, query, &nav->filter());
  remainingDistance_ = measure(n);
  if (n == 0) {
    velocity_ = kVecZero;
    return;
  }
  const bool toLink = (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
  const bool toEnd = n == 1 && !toLink;
  Vec3 toCorner = V(corners) - position_;
  const float dist = glm::length(toCorner);
  // Near enough to step onto the link this frame: at speed 3.5 and dt 0.02 the limit is 0.32. If
  // the corridor refuses the link, the agent goes on walking to the corner.
  if (toLink && dist < 0.25f + speed_ * dt) {
    dtPolyRef refs[2];
    float start[3], end[3];
    if (corridor_->moveOverOffmeshConnection(polys[0], refs, start, end, query)) {
      const dtOffMeshConnection* con = nav->mesh()->getOffMeshConnectionByRef(polys[0]);
      OffMeshLink* link = con ? nav->LinkOf(con->userId) : nullptr;
      onLink_ = true;
      linkProgress_ = 0.0f;
      linkData_ = {
          true,   link ? link->activated() : true, link ? link->linkType() : OffMeshLinkType::LinkTypeManual, V(start),
          V(end), Ref<OffMeshLink>(link)};
      velocity_ = kVecZero;
      position_ = V(start);
      WritePosition();
      return;
    }
  }
  // Only on the last stretch. A stopping distance of 0 is left to the arrival check below.
  if (!toLink && n == 1 && remainingDistance_ <= stoppingDistance_ && stoppingDistance_ > 0.0f) {
    velocity_ = kVecZero;
    return;
  }
  float wanted = speed_;
  // The speed from which constant braking ends exactly at the stopping distance, from v² = 2ad:
  // acceleration 8 with 1 left allows 4.
  if (autoBraking_ && n == 1 && !toLink)
    wanted = std::min(wanted, std::sqrt(2.0f * acceleration_ * std::max(remainingDistance_ - stoppingDistance_, 0.0f)));
  const float current = glm::length(velocity_);
  // Speeding up is limited by the acceleration, slowing down takes effect at once. From rest with
  // acceleration 8 and dt 0.1 the speed is 0.8 and the step 0.08.
  const float moved = current < wanted ? std::min(wanted, current + acceleration_ * dt) : wanted;
  const float step = moved * dt;
  const Vec3 dir = dist > 1e-6f ? toCorner / dist : kVecZero;
  // Never past the corner; what is left of the step is dropped, so the turn begins next frame.
  Vec3 next = step >= dist ? V(corners) : position_ + dir * step;
  // The corridor constrains the move to the mesh surface, so the position is read back from it
  // instead of using `next`.
  corridor_->movePosition(&next.x, query, &nav->filter());
  position_ = V(corridor_->getPos());
  velocity_ = dir * moved;
  n = corridor_->findCorners(corners, flags, polys, kMaxCorners, query, &nav->filter());
  remainingDistance_ = measure(n);
  if (n == 0 || (toEnd && step >= dist)) {
    // Arrived: on the end of the path exactly.
    position_ = V(corridor_->getTarget());
    velocity_ = kVecZero;
    remainingDistance_ = 0.0f;
  }
  WritePosition();
  // Height is left out so the agent turns without tilting on slopes; a nearly vertical direction
  // gives no heading and is skipped.
  const Vec3 flat{dir.x, 0.0f, dir.z};
  if (updateRotation_ && moved > 1e-3f && glm::length(flat) > 1e-4f)
    transform()->SetRotation(RotateTowards(transform()->rotation(), LookRotation(flat), angularSpeed_ * dt));
}

void NavMeshAgent::Traverse(float dt) {
  const float length = glm::length(linkData_.endPos - linkData_.startPos);
  // Progress is a fraction of the link: length 4, speed 2 and dt 0.1 add 0.05 per frame. A link of
  // almost no length finishes at once, avoiding a division by zero.
  linkProgress_ = length > 1e-4f ? std::min(1.0f, linkProgress_ + speed_ * dt / length) : 1.0f;
  position_ = linkData_.startPos + (linkData_.endPos - linkData_.startPos) * linkProgress_;
  WritePosition();
  if (linkProgress_ >= 1.0f) CompleteOffMeshLink();
}

void NavMeshAgent::CompleteOffMeshLink() {
  if (!onLink_) return;
  // Copied before linkData_ is cleared, because placing needs it afterwards.
  const Vec3 end = linkData_.endPos;
  onLink_ = false;
  linkData_ = {};
  Place(end);
}

void NavMeshAgent::Tick(float dt) {
  NavMesh* nav = NavMesh::Find();
  if (!nav || !nav->HasMesh()) {
    placed_ = false;
    velocity_ = kVecZero;
    return;
  }
  // The corridor refers to polygons of the old mesh, so placement and link state are dropped
  // before anything uses them.
  if (meshVersion_ != nav->version()) {
    placed_ = false;
    onLink_ = false;
    linkData_ = {};
  }
  if (!placed_ && !Place(ObjectBase())) return;
  // Comes before the check for outside moves, so code may carry the object across a link itself.
  // Without automatic traversal the agent waits here until CompleteOffMeshLink is called.
  if (onLink_) {
    velocity_ = kVecZero;
    if (autoTraverseOffMeshLink_ && !isStopped_) Traverse(dt);
    return;
  }
  // Moved by code: take the agent along.
  if (glm::length(transform()->position() - written_) > 1e-4f && !Place(ObjectBase())) return;
  // Runs even while stopped, so path status and remaining distance are up to date before walking
  // resumes.
  if (pathPending_) FindPath();
  if (!hasPath_ || isStopped_) {
    velocity_ = kVecZero;
    return;
  }
  Follow(dt);
}

void NavMeshAgent::Describe(FieldVisitor& v) {
  Behaviour::Describe(v);
  Field(v, "speed", speed_);
  Field(v, "acceleration", acceleration_);
  Field(v, "angularSpeed", angularSpeed_);
  Field(v, "stoppingDistance", stoppingDistance_);
  Field(v, "autoBraking", autoBraking_);
  Field(v, "autoTraverseOffMeshLink", autoTraverseOffMeshLink_);
  Field(v, "updateRotation", updateRotation_);
  Field(v, "radius", radius_);
  Field(v, "height", height_);
  Field(v, "baseOffset", baseOffset_);
}

}  // namespace engine
