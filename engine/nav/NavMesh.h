#pragma once
// NavMesh: the navigation mesh of the current run (Recast builds it, Detour answers queries) and
// the module that moves every enabled NavMeshAgent once per frame, after the Update pass, in the
// order the agents were enabled.
//
// A NavMeshSurface builds it from walkable geometry at load time; a new build replaces the old one
// and every agent places itself on the new mesh again. Without a mesh agents stand still.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/StepList.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/nav/OffMeshLink.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;

// How the mesh is cut from the geometry: the agents it is made for and the voxel grid.
struct NavMeshBuildSettings {
  float agentRadius = 0.3f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;   // highest step walked up
  float agentSlope = 45.0f;  // steepest walkable slope, degrees
  float cellSize = 0.1f;     // voxel width and depth
  float cellHeight = 0.05f;
  float linkRadius = 0.5f;  // how near the mesh a link's ends must lie
};

// Triangles in world space, and the links to build in.
struct NavMeshGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three indices per triangle
  std::vector<OffMeshLink*> links;
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
};

class NavMesh final : public EngineModule {
public:
  NavMesh();
  ~NavMesh() override;

  static NavMesh* Current();
  static NavMesh* Find();

  // Builds the mesh; on failure logs one error line naming `owner` and leaves no mesh.
  bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, std::string_view owner);
  bool HasMesh() const { return static_cast<bool>(mesh_); }
  // Counts builds, so agents notice a new mesh.
  int version() const { return version_; }

  // Follows a link's activation into the mesh's flags.
  void RefreshLink(const OffMeshLink* link);
  // The link an off-mesh connection of the mesh was built from (by its user id), or nullptr.
  OffMeshLink* LinkOf(unsigned int userId) const;

  dtNavMeshQuery* query() const { return query_.get(); }
  const dtQueryFilter& filter() const { return *filter_; }
  const dtNavMesh* mesh() const { return mesh_.get(); }

  void Add(NavMeshAgent* agent) { agents_.Add(agent); }
  void Remove(NavMeshAgent* agent) { agents_.Remove(agent); }
  void AfterUpdate(float deltaTime) override;

  // Poly flags: walkable ground, a usable link.
  static constexpr unsigned short kWalk = 1;
  static constexpr unsigned short kLink = 2;

private:
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  NavMeshBuildSettings settings_;
  std::vector<Ref<OffMeshLink>> links_;        // by user id
  std::vector<unsigned long long> linkPolys_;  // the connection's poly per user id
  int version_ = 0;
  StepList<NavMeshAgent> agents_;
};

}  // namespace engine
