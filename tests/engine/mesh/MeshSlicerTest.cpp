/*
 * Cuts closed meshes with a plane and checks the two hulls, the inputs that must give no hull, and
 * the scene objects built from a hull. Two parameterised suites run one test body over a table of
 * named shapes and planes, so a further case is one more row. The object tests use the runtime
 * fixture because they need the log and game objects. The plane is given in the mesh's own space
 * when a mesh is sliced and in world space when an object is sliced. The upper hull is the part on
 * the side the normal points to.
 */
#include "engine/mesh/MeshSlicer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshMeasure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/mesh/TestMeshes.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Vec3;

// One cut that must succeed. The mesh is stored as a function, so each test builds its own copy
// when it runs. The name becomes part of the test's name, so it has to be unique in the suite and
// free of spaces. The normal need not have unit length.
struct CutCase {
  std::string name;
  std::function<std::unique_ptr<engine::Mesh>()> make;
  Vec3 point;
  Vec3 normal;
};

class MeshSlicerCuts : public testing::TestWithParam<CutCase> {};

TEST_P(MeshSlicerCuts, HullsAreClosedAndShareTheVolume) {
  const CutCase& c = GetParam();
  const auto mesh = c.make();
  // The volume is only meaningful for a closed surface, so the source is checked before anything
  // is compared with it.
  ASSERT_TRUE(engine::IsWatertight(*mesh));
  const double whole = engine::MeshVolume(*mesh);
  ASSERT_GT(whole, 0.0);

  const auto hull = engine::MeshSlicer::Slice(*mesh, c.point, c.normal);
  // Stops the test here on failure, since the lines below dereference the hull.
  ASSERT_TRUE(hull.has_value());
  EXPECT_TRUE(engine::IsWatertight(*hull->upperHull));
  EXPECT_TRUE(engine::IsWatertight(*hull->lowerHull));
  const double up = engine::MeshVolume(*hull->upperHull), down = engine::MeshVolume(*hull->lowerHull);
  EXPECT_GT(up, 0.0);
  EXPECT_GT(down, 0.0);
  // Lost, doubled or wrongly turned triangles would upset this sum. For CubeFlat, cut at y = 0.3,
  // the parts are 0.7 and 0.3 of a whole of 1. The tolerance scales with the volume, so large
  // shapes are not held to a stricter standard.
  EXPECT_NEAR(up + down, whole, 1e-4 * whole);
  // Every upper vertex lies on the normal's side, every lower one on the other.
  const Vec3 n = glm::normalize(c.normal);
  // Goes through the whole vertex list, not just the vertices that triangles use, so none may be
  // left over from the other side. The slack covers rounding in the computed cut points.
  for (const Vec3& v : hull->upperHull->vertices) EXPECT_GE(glm::dot(v - c.point, n), -1e-5f);
  for (const Vec3& v : hull->lowerHull->vertices) EXPECT_LE(glm::dot(v - c.point, n), 1e-5f);
  // The source's one sub-mesh, then the cap.
  EXPECT_EQ(hull->upperHull->subMeshCount(), 2);
  EXPECT_FALSE(hull->upperHull->GetTriangles(1).empty());
}

// Several rows put the plane exactly on existing geometry, where a vertex is on neither side:
// CubeThroughEdges contains two opposite edges, CubeThroughFaceDiagonals runs along diagonals of
// the top and bottom, and SphereThroughRing passes through the middle one of the sphere's rings.
// The U and ring shapes give caps with separate outlines or a hole.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshSlicerCuts,
    testing::Values(CutCase{"CubeFlat", mesh_test::Cube, {0.5f, 0.3f, 0.5f}, {0, 1, 0}},
                    CutCase{"CubeTilted", mesh_test::Cube, {0.5f, 0.5f, 0.5f}, {0.3f, 1.0f, -0.6f}},
                    CutCase{"CubeThroughEdges", mesh_test::Cube, {0.5f, 0.5f, 0.5f}, {1, 1, 0}},
                    CutCase{"CubeThroughFaceDiagonals", mesh_test::Cube, {0.5f, 0.5f, 0.5f}, {1, 0, -1}},
                    CutCase{"Sphere", [] { return mesh_test::Sphere(); }, {0.1f, 0.2f, 0}, {0.2f, 1, 0.4f}},
                    CutCase{"SphereThroughRing", [] { return mesh_test::Sphere(); }, {0, 0, 0}, {0, 1, 0}},
                    CutCase{"UAcrossBothArms", mesh_test::UShape, {1.5f, 0.5f, 1.7f}, {0, 0, 1}},
                    CutCase{"UTilted", mesh_test::UShape, {1.5f, 0.5f, 1.5f}, {0.2f, 0.3f, 1}},
                    CutCase{"RingFlat", mesh_test::Ring, {1.5f, 0.4f, 1.5f}, {0, 1, 0}},
                    CutCase{"RingSlanted", mesh_test::Ring, {1.5f, 0.5f, 1.5f}, {0.1f, 1, 0.2f}}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// At z = 1.5 the plane meets only the two arms, at x 0..1 and 2..3, and not the bar that joins
// them.
TEST(MeshSlicer, CutAcrossTheArmsCapsTwoOutlines) {
  const auto mesh = mesh_test::UShape();
  const auto hull = engine::MeshSlicer::Slice(*mesh, {1.5f, 0.5f, 1.5f}, {0, 0, 1});
  ASSERT_TRUE(hull.has_value());
  // Two unit squares: two triangles each at least, with an area of 1 each.
  const auto cap = hull->upperHull->GetTriangles(1);
  double area = 0;
  const auto& v = hull->upperHull->vertices;
  // Sums half the length of each triangle's cross product. Writing the bound as i + 2 keeps the
  // unsigned arithmetic from wrapping when the cap is empty.
  for (std::size_t i = 0; i + 2 < cap.size(); i += 3)
    area +=
        0.5 * glm::length(glm::cross(v[static_cast<std::size_t>(cap[i + 1])] - v[static_cast<std::size_t>(cap[i])],
                                     v[static_cast<std::size_t>(cap[i + 2])] - v[static_cast<std::size_t>(cap[i])]));
  // A cap that also bridged the gap between the arms would measure 3.
  EXPECT_NEAR(area, 2.0, 1e-5);
}

// Same fields as CutCase, for a plane or mesh that must yield no hull at all.
struct MissCase {
  std::string name;
  std::function<std::unique_ptr<engine::Mesh>()> make;
  Vec3 point;
  Vec3 normal;
};

class MeshSlicerMisses : public testing::TestWithParam<MissCase> {};

TEST_P(MeshSlicerMisses, GiveNoHull) {
  const auto mesh = GetParam().make();
  EXPECT_FALSE(engine::MeshSlicer::Slice(*mesh, GetParam().point, GetParam().normal).has_value());
}

// PlaneTouchingAFace lies in the cube's top face: the whole cube is on one side, so nothing is
// divided. ZeroNormal goes through the middle of the cube but defines no plane, and it cannot be
// normalised.
INSTANTIATE_TEST_SUITE_P(Cases, MeshSlicerMisses,
                         testing::Values(MissCase{"PlaneAbove", mesh_test::Cube, {0, 2, 0}, {0, 1, 0}},
                                         MissCase{"PlaneBelow", mesh_test::Cube, {0, -2, 0}, {0, 1, 0}},
                                         MissCase{"PlaneTouchingAFace", mesh_test::Cube, {0, 1, 0}, {0, 1, 0}},
                                         MissCase{"ZeroNormal", mesh_test::Cube, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
                                         MissCase{"NoTriangles",
                                                  [] {
                                                    auto m = std::make_unique<engine::Mesh>();
                                                    // The two points are on opposite sides of the plane,
                                                    // yet without triangles there is no surface to cut.
                                                    m->vertices = {{0, 0, 0}, {1, 1, 1}};
                                                    return m;
                                                  },
                                                  {0.5f, 0.5f, 0.5f},
                                                  {0, 1, 0}},
                                         MissCase{"OnlyDegenerateTriangles",
                                                  [] {
                                                    auto m = std::make_unique<engine::Mesh>();
                                                    m->vertices = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
                                                    // The first triangle has its corners in one line and
                                                    // crosses the plane at y = 0.5; the second repeats a
                                                    // single vertex. Neither has any area, so no solid
                                                    // comes out.
                                                    m->triangles = {0, 1, 2, 1, 1, 1};
                                                    return m;
                                                  },
                                                  {0, 0.5f, 0},
                                                  {0, 1, 0}}),
                         [](const testing::TestParamInfo<MissCase>& info) { return info.param.name; });

class MeshSlicerObjects : public engine::test::RuntimeTest {};

TEST_F(MeshSlicerObjects, IndicesOutsideTheVerticesAreReportedAndNotCut) {
  engine::Mesh mesh;
  mesh.SetName("Broken");
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Index 7 with three vertices would read past the end of the array, so the slicer has to refuse
  // the mesh before using it, with a single error.
  mesh.triangles = {0, 1, 7};
  EXPECT_FALSE(engine::MeshSlicer::Slice(mesh, {0, 0.5f, 0}, {0, 1, 0}).has_value());
  EXPECT_TRUE(Logged("\"Broken\" names vertex 7 of 3"));
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(MeshSlicerObjects, HullObjectsStandWhereTheSourceStoodWithTheCapMaterialLast) {
  const auto mesh = mesh_test::Cube();
  engine::Material body, cut;
  engine::GameObject* box = engine::GameObject::Create("Box");
  box->transform()->SetPosition({10, 0, 0});
  // With the position above, the cube now covers x 10..12 and y 0..2 in the world.
  box->transform()->SetLocalScale({2, 2, 2});
  box->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh.get());
  box->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&body);

  // World plane y = 1 is the cube's own y = 0.5.
  const auto hull = engine::MeshSlicer::Slice(box, {0, 1, 0}, {0, 1, 0});
  ASSERT_TRUE(hull.has_value());
  engine::GameObject* lower = hull->CreateLowerHull(box, &cut);
  engine::GameObject* upper = hull->CreateUpperHull(box, &cut);
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(lower->name(), "Box_Lower");
  EXPECT_EQ(upper->name(), "Box_Upper");
  const auto* renderer = upper->GetComponent<engine::MeshRenderer>();
  // The box had one material for its one sub-mesh; the cut material comes second to match the cap,
  // which is sub-mesh 1.
  ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
  EXPECT_EQ(renderer->sharedMaterials()[0].get(), &body);
  EXPECT_EQ(renderer->sharedMaterials()[1].get(), &cut);
  const engine::Bounds b = renderer->bounds();
  // The upper half covers y 1..2 and starts at x = 10, so the new object took over both the scale
  // and the position of the source.
  EXPECT_NEAR(b.min().y, 1.0f, 1e-5f);
  EXPECT_NEAR(b.max().y, 2.0f, 1e-5f);
  EXPECT_NEAR(b.min().x, 10.0f, 1e-5f);
}

}  // namespace
