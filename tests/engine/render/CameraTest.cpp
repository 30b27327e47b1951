/*
 * Checks how a camera maps between world space, screen pixels and viewport fractions, and which
 * camera counts as the main one. Each test builds its own Runtime before it creates an object, so
 * cameras from one test cannot show up in the next. The parameterised test sends points to the
 * screen and back in both projection modes, while the plain tests pin exact pixels worked out by
 * hand. Screen coordinates carry the depth in z, which is what lets a screen point be turned back
 * into a single world point.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

RuntimeOptions Options() {
  RuntimeOptions o;
  o.storeSettings = false;
  return o;
}

// Compares component by component, so the tolerance bounds the error on each axis, not the
// distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct ProjectionCase {
  const char* name;
  bool orthographic;
  Vec3 position;
  Vec3 euler;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ProjectionCase& c, std::ostream* out) { *out << c.name; }

class CameraProjection : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraProjection, ScreenAndViewportPointsRoundTrip) {
  Runtime runtime(Options());
  const ProjectionCase& c = GetParam();
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->SetOrthographic(c.orthographic);
  camera->SetFieldOfView(50.0f);
  camera->SetOrthographicSize(8.0f);
  camera->transform()->SetPosition(c.position);
  camera->transform()->SetEulerAngles(c.euler);

  // The points must lie in front of the camera in all four poses, because the ray check below
  // demands a positive dot product.
  const Vec3 points[] = {{0.0f, 0.0f, 10.0f}, {3.0f, -2.0f, 25.0f}, {-7.5f, 4.0f, 40.0f}};
  for (const Vec3& world : points) {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);
    // The ray through the point's screen position passes through the point.
    const Ray ray = camera->ScreenPointToRay(screen);
    const Vec3 toPoint = world - ray.origin;
    // Parallel vectors have a zero cross product, but so do opposite ones, so the dot product
    // after it rules out a ray that points backwards. The error of the cross product grows with
    // the distance to the point, hence the looser tolerance.
    ExpectNear(glm::cross(ray.direction, toPoint), Vec3(0.0f), 1e-2f);
    EXPECT_GT(glm::dot(ray.direction, toPoint), 0.0f);
  }
  // The screen centre looks along the camera's forward at the given depth.
  const Vec3 ahead = camera->ScreenToWorldPoint({540.0f, 960.0f, 12.0f});
  // 540 and 960 are half of a 1080 by 1920 screen, so the point has to lie 12 units from the
  // camera position along forward in both modes.
  ExpectNear(ahead, c.position + camera->transform()->forward() * 12.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraProjection,
                         ::testing::Values(ProjectionCase{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}},
                                           ProjectionCase{"PerspectiveTilted", false, {2, 10, -8}, {25, -30, 0}},
                                           ProjectionCase{"OrthographicAtOrigin", true, {0, 0, 0}, {0, 0, 0}},
                                           ProjectionCase{"OrthographicTilted", true, {-4, 6, -3}, {10, 45, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, ProjectsIntoPixelsFromTheBottomLeftWithDepthInWorldUnits) {
  Runtime runtime(Options());
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->SetFieldOfView(90.0f);  // at depth d the view is 2d high
  // At 90 degrees the half height at depth 10 is 10 * tan(45) = 10. The half width is that times
  // the aspect, 10 * 0.5625 = 5.625.
  const float halfWidth = 10.0f * (1080.0f / 1920.0f);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-3f);
  ExpectNear(camera->WorldToScreenPoint({-halfWidth, -10, 10}), {0, 0, 10}, 1e-2f);
  ExpectNear(camera->WorldToScreenPoint({halfWidth, 10, 10}), {1080, 1920, 10}, 1e-2f);

  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  // The orthographic size is half the view's height, so y = 5 lands on the top edge, pixel 1920,
  // and the depth of 3 has no influence on it.
  ExpectNear(camera->WorldToScreenPoint({0, 5, 3}), {540, 1920, 3}, 1e-3f);
  // The left edge is at -5 * 0.5625 = -2.8125. Viewport x and y are fractions of the screen, while
  // z stays the depth in world units.
  ExpectNear(camera->WorldToViewportPoint({-5.0f * 1080.0f / 1920.0f, -5, 7}), {0, 0, 7}, 1e-5f);
}

TEST(CameraTest, FollowsTheScreenSize) {
  Runtime runtime(Options());
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  // The resolution changes after the camera exists, so a size remembered at creation would fail
  // here. The new centre is (768, 1024) and the aspect is 1536 / 2048 = 0.75.
  Screen::SetResolution(1536, 2048);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {768, 1024, 5}, 1e-3f);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.75f);
}

TEST(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  Runtime runtime(Options());
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* untagged = GameObject::Create("Other");
  untagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);

  GameObject* first = GameObject::Create("First");
  first->SetTag("MainCamera");
  auto* firstCamera = first->AddComponent<Camera>();
  GameObject* second = GameObject::Create("Second");
  second->SetTag("MainCamera");
  auto* secondCamera = second->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), firstCamera);

  // The lookup follows the current state: disabling the first camera hands over to the second, and
  // enabling it again takes the role back.
  firstCamera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), secondCamera);
  second->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  firstCamera->SetEnabled(true);
  EXPECT_EQ(Camera::main(), firstCamera);

  // The second object is still inactive at this point, so no tagged camera is left to take over.
  Object::DestroyImmediate(first);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
