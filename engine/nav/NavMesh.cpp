/*
 * Turns triangles into a Detour navigation mesh and keeps the links between its polygons and the
 * scene's OffMeshLinks. Build voxelises the ground with Recast, cuts it into polygons, adds the
 * links as off-mesh connections and hands the result to Detour as a single tile. A link's index in
 * links_ is its user id in Detour and its index in linkPolys_, so RefreshLink and LinkOf can go
 * from one to the other. Agents read the mesh through the query and filter, and are stepped from
 * AfterUpdate.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
namespace {

// Detour accepts at most six corners per polygon, so a larger value would make dtCreateNavMeshData
// fail.
constexpr int kMaxVertsPerPoly = 6;

// Recast's working data for one build, freed whatever way the build ends.
struct RecastScratch {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcContourSet* cset = rcAllocContourSet();
  rcPolyMesh* pmesh = rcAllocPolyMesh();
  rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
  ~RecastScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

}  // namespace

// Corners are not shared between triangles: with 6 vertices stored, the new ones get the indices
// 6, 7 and 8.
void NavMeshGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  const int base = static_cast<int>(vertices.size() / 3);
  for (const Vec3& v : {a, b, c}) vertices.insert(vertices.end(), {v.x, v.y, v.z});
  triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// The filter passes a polygon only if it has at least one included flag, so a polygon with flags 0
// is closed to agents.
NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {
  filter_->setIncludeFlags(kWalk | kLink);
  filter_->setExcludeFlags(0);
}

NavMesh::~NavMesh() = default;

NavMesh* NavMesh::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Module<NavMesh>() : nullptr;
}

NavMesh* NavMesh::Find() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->FindModule<NavMesh>() : nullptr;
}

bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s, std::string_view owner) {
  mesh_.reset();
  query_.reset();
  links_.clear();
  linkPolys_.clear();
  settings_ = s;
  // Raised before anything can fail, so a failed build counts too.
  ++version_;
  const auto fail = [&](std::string_view why) {
    Log::Error(fmt::format("NavMesh: \"{}\" builds no navigation mesh: {}", owner, why));
    mesh_.reset();
    query_.reset();
    return false;
  };
  const int nverts = static_cast<int>(geometry.vertices.size() / 3);
  const int ntris = static_cast<int>(geometry.triangles.size() / 3);
  if (ntris == 0) return fail("no walkable ground");

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Recast wants these in cells. Height and radius round up and climb rounds down, so rounding
  // does not let agents through where they would not fit. The defaults give 2.0 / 0.05 = 40 cells
  // of height, 0.4 / 0.05 = 8 of climb and 0.3 / 0.1 = 3 of radius.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  // Twelve world units expressed in cells, 120 at a cell size of 0.1.
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas count cells, so their real size follows cellSize: at 0.1, 64 cells are 0.64 square
  // units. Smaller isolated regions are dropped.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch * 1.0f;
  rcCalcBounds(geometry.vertices.data(), nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  RecastScratch w;
  if (!rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("the ground is too large for its cell size");
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(), nverts, geometry.triangles.data(),
                          ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), nverts, geometry.triangles.data(), areas.data(), ntris,
                            *w.solid, cfg.walkableClimb))
    return fail("the ground could not be rasterised");
  // These filters change which spans are walkable, so they must run after rasterising and before
  // the compact heightfield is built from the walkable spans.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);
  // Each step reads what the one before it produced, and the chain stops at the first failure.
  // Eroding by the agent's radius comes before the regions are formed, so the polygons already
  // keep clear of walls and agents can be moved as points.
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.chf) || !rcBuildDistanceField(&ctx, *w.chf) ||
      !rcBuildRegions(&ctx, *w.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
      !rcBuildContours(&ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset) ||
      !rcBuildPolyMesh(&ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh) ||
      !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.dmesh))
    return fail("the ground could not be cut into polygons");
  if (w.pmesh->npolys == 0) return fail("no walkable ground");
  // Detour stores vertex indices in 16 bits and keeps 0xffff for "none".
  if (w.pmesh->nverts >= 0xffff) return fail("the mesh has too many vertices");
  // Recast leaves the flags at 0, and without this step the filter would reject all ground.
  for (int i = 0; i < w.pmesh->npolys; ++i) w.pmesh->flags[i] = w.pmesh->areas[i] == RC_WALKABLE_AREA ? kWalk : 0;

  std::vector<float> conVerts;
  std::vector<float> conRad;
  std::vector<unsigned short> conFlags;
  std::vector<unsigned char> conAreas;
  std::vector<unsigned char> conDir;
  std::vector<unsigned int> conIds;
  for (OffMeshLink* link : geometry.links) {
    if (!link || !link->startTransform() || !link->endTransform()) {
      Log::Error(fmt::format("NavMesh: the link \"{}\" needs a start and an end transform", link ? link->name() : ""));
      continue;
    }
    const Vec3 a = link->startTransform()->position(), b = link->endTransform()->position();
    conVerts.insert(conVerts.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
    conRad.push_back(s.linkRadius);
    // An inactive link is built in with flags 0 instead of being left out, so RefreshLink can open
    // it later without a new build.
    conFlags.push_back(link->activated() ? kLink : 0);
    conAreas.push_back(0);
    conDir.push_back(link->biDirectional() ? DT_OFFMESH_CON_BIDIR : 0);
    // The id is the index the link is about to get in links_. Links skipped above take no id, so
    // the numbering has no gaps.
    conIds.push_back(static_cast<unsigned int>(links_.size()));
    links_.emplace_back(link);
  }

  dtNavMeshCreateParams params{};
  params.verts = w.pmesh->verts;
  params.vertCount = w.pmesh->nverts;
  params.polys = w.pmesh->polys;
  params.polyAreas = w.pmesh->areas;
  params.polyFlags = w.pmesh->flags;
  params.polyCount = w.pmesh->npolys;
  params.nvp = w.pmesh->nvp;
  params.detailMeshes = w.dmesh->meshes;
  params.detailVerts = w.dmesh->verts;
  params.detailVertsCount = w.dmesh->nverts;
  params.detailTris = w.dmesh->tris;
  params.detailTriCount = w.dmesh->ntris;
  params.offMeshConVerts = conVerts.data();
  params.offMeshConRad = conRad.data();
  params.offMeshConFlags = conFlags.data();
  params.offMeshConAreas = conAreas.data();
  params.offMeshConDir = conDir.data();
  params.offMeshConUserID = conIds.data();
  params.offMeshConCount = static_cast<int>(conIds.size());
  // Detour takes these in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, w.pmesh->bmin);
  rcVcopy(params.bmax, w.pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("Detour could not take the polygons");
  mesh_.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; until then it has to be
  // freed here.
  if (!mesh_ || dtStatusFailed(mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("Detour could not take the polygons");
  }
  query_.reset(dtAllocNavMeshQuery());
  // 2048 limits the nodes one search may use. A search that runs out gives a partial path, which
  // agents handle as out of reach.
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), 2048))) return fail("no query could be made");

  // Find each link's connection polygon, to switch it on and off later.
  linkPolys_.assign(links_.size(), 0);
  // A mesh made from one data block has just tile 0. A connection Detour did not store leaves its
  // entry at 0, which RefreshLink passes over.
  const dtNavMesh* nav = mesh_.get();
  const dtMeshTile* tile = nav->getTile(0);
  if (tile && tile->header)
    for (int i = 0; i < tile->header->offMeshConCount; ++i) {
      const dtOffMeshConnection& con = tile->offMeshCons[i];
      if (con.userId < linkPolys_.size())
        linkPolys_[con.userId] = nav->getPolyRefBase(tile) | static_cast<dtPolyRef>(con.poly);
    }
  return true;
}

// Changes only the polygon's flags, so version_ stays the same and agents keep their place and
// path; later searches see the change. The loop does not stop at the first match, since a link may
// have been listed more than once.
void NavMesh::RefreshLink(const OffMeshLink* link) {
  if (!mesh_) return;
  for (std::size_t i = 0; i < links_.size(); ++i)
    if (links_[i].get() == link && linkPolys_[i])
      mesh_->setPolyFlags(static_cast<dtPolyRef>(linkPolys_[i]), link->activated() ? kLink : 0);
}

OffMeshLink* NavMesh::LinkOf(unsigned int userId) const {
  return userId < links_.size() ? links_[userId].get() : nullptr;
}

void NavMesh::AfterUpdate(float deltaTime) {
  agents_.StepAll([deltaTime](NavMeshAgent& agent) { agent.Tick(deltaTime); });
}

}  // namespace engine
