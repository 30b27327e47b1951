#pragma once
// NavMeshAgent: moves its object over the navigation mesh towards a destination.
//
// SetDestination asks for a path; the path is found at the agent's next move (`pathPending` until
// then), so a caller sees the request pending for the rest of the frame. A destination off the
// mesh is taken to the nearest point of the mesh within reach of it, a destination that cannot be
// reached to the nearest reachable point (`pathStatus` PathPartial); a destination with no mesh
// near it is refused (false, PathInvalid) and the agent keeps what it was doing.
//
// Each frame the agent accelerates along its path at up to `speed`, brakes to stop at the end
// (`autoBraking`), turns its object towards where it goes (`angularSpeed`, degrees per second) and
// writes the object's position. It stops `stoppingDistance` short of the destination; with 0 it
// stops on it and `remainingDistance` reads exactly 0. Code that moves the object itself moves the
// agent with it (the path is found again from there).
//
// Links: on reaching an off-mesh link the agent stands on it (`isOnOffMeshLink`). With
// `autoTraverseOffMeshLink` it crosses in a straight line at `speed`; without, it waits, leaving
// the object to the caller, until CompleteOffMeshLink() puts it on the far end.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/nav/OffMeshLink.h"

class dtPathCorridor;

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

class NavMeshAgent : public Behaviour {
public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  bool SetDestination(Vec3 target);

  float speed() const { return speed_; }
  void SetSpeed(float v) { speed_ = v; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float v) { stoppingDistance_ = v; }
  void SetAutoTraverseOffMeshLink(bool on) { autoTraverseOffMeshLink_ = on; }
  float height() const { return height_; }
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);

  bool isOnNavMesh() const { return placed_; }
  bool pathPending() const { return pathPending_; }
  bool hasPath() const { return hasPath_; }
  NavMeshPathStatus pathStatus() const { return pathStatus_; }
  // Along the path from the agent to its end; 0 without a path.
  float remainingDistance() const { return remainingDistance_; }
  Vec3 velocity() const { return velocity_; }

  bool isOnOffMeshLink() const { return onLink_; }
  const OffMeshLinkData& currentOffMeshLinkData() const { return linkData_; }
  // Ends the traversal of the current link: the agent stands on its far end and walks on.
  void CompleteOffMeshLink();

  // One move (the navigation module calls it each frame).
  void Tick(float deltaTime);

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  bool Place(Vec3 position);
  void FindPath();
  void Follow(float deltaTime);
  void Traverse(float deltaTime);
  void WritePosition();
  Vec3 ObjectBase() const;

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  bool autoBraking_ = true;
  bool autoTraverseOffMeshLink_ = true;
  bool updateRotation_ = true;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;

  std::unique_ptr<dtPathCorridor> corridor_;
  int meshVersion_ = -1;
  bool placed_ = false;
  bool isStopped_ = false;
  bool hasDestination_ = false;
  bool pathPending_ = false;
  bool hasPath_ = false;
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathComplete;
  Vec3 destination_{0.0f};
  Vec3 position_{0.0f};  // on the mesh
  Vec3 written_{0.0f};   // the object position last written, to notice moves by code
  Vec3 velocity_{0.0f};
  float remainingDistance_ = 0.0f;
  bool onLink_ = false;
  OffMeshLinkData linkData_;
  float linkProgress_ = 0.0f;
};

}  // namespace engine
