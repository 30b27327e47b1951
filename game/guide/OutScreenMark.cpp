/*
 * Finds where the line from the screen's centre to an off-screen point meets a screen rectangle,
 * and can turn an object to face a direction. The rectangle's corners are shared state, measured
 * on first use and pulled in by the offsets when a setter or ResetScreenSize runs.
 * TryGetIntersectPoint projects the world position, rejects points already inside, and tries the
 * edges one by one through GetPoint.
 */
#include "game/guide/OutScreenMark.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/RuntimeState.h"
#include "engine/render/Camera.h"

namespace {

// The crossing is computed in double precision: a projection tens of thousands of pixels away
// makes single-precision distance sums miss the 0.001 tolerance, and the marker would vanish.
struct Point {
  double x, y;
};

double Dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// p3 lies between p1 and p2 when the two partial distances add up to the whole. For (0,0) to
// (10,0), the point (4,0) gives 4 + 6 - 10 = 0 and passes; (12,0) gives 12 + 2 - 10 = 4 and fails.
bool OnSegment(Point p1, Point p2, Point p3) { return std::fabs(Dist(p1, p3) + Dist(p2, p3) - Dist(p1, p2)) <= 0.001; }

Point ToPoint(engine::Vec2 v) { return {v.x, v.y}; }

}  // namespace

OutScreenMark::Values& OutScreenMark::State() {
  Values& values = engine::RuntimeState::Get<Values>();
  if (!values.measured) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    values.leftBottom = {0.0f, 0.0f};
    values.rightBottom = {w, 0.0f};
    values.leftTop = {0.0f, h};
    values.rightTop = {w, h};
    values.center = {w / 2.0f, h / 2.0f};
    values.measured = true;
  }
  return values;
}

void OutScreenMark::SetWidthOffset(float value) {
  State().widthOffset = value;
  ResetScreenSize();
}

void OutScreenMark::SetHeightOffset(float value) {
  State().heightOffset = value;
  ResetScreenSize();
}

void OutScreenMark::ResetScreenSize() {
  // Going through State first marks the values as measured; otherwise the next access would
  // overwrite the inset corners with the full screen.
  Values& v = State();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const float wo = v.widthOffset;
  const float ho = v.heightOffset;
  // With a width of 1080 and a width offset of 50, the rectangle runs from x = 50 to x = 1030.
  v.leftBottom = {wo, ho};
  v.rightBottom = {w - wo, ho};
  v.leftTop = {wo, h - ho};
  v.rightTop = {w - wo, h - ho};
}

bool OutScreenMark::InScreen(engine::Vec3 s) {
  const Values& v = State();
  return v.leftBottom.x <= s.x && s.x <= v.rightTop.x && v.leftBottom.y <= s.y && s.y <= v.rightTop.y;
}

// False covers three cases: no main camera, a point already inside the rectangle, and no crossing
// found. The returned point has meaning only with true.
std::pair<bool, engine::Vec3> OutScreenMark::TryGetIntersectPoint(engine::Vec3 position) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return {false, engine::Vec3(0.0f)};
  const engine::Vec3 s = camera->WorldToScreenPoint(position);
  if (InScreen(s)) return {false, engine::Vec3(0.0f)};
  engine::Vec3 target(0.0f);
  const bool found = OnLinearAlgebra(engine::Vec3(ScreenCenter(), 0.0f), s, target);
  return {found, target};
}

bool OutScreenMark::OnLinearAlgebra(engine::Vec3 pos1, engine::Vec3 pos2, engine::Vec3& target) {
  const Values& v = State();
  const engine::Vec2 a(pos1.x, pos1.y);
  const engine::Vec2 b(pos2.x, pos2.y);
  // The first accepted edge wins, in the order left, right, top, bottom, so a line through a
  // corner is reported by its side edge.
  if (GetPoint(a, b, v.leftBottom, v.leftTop, target)) return true;
  if (GetPoint(a, b, v.rightBottom, v.rightTop, target)) return true;
  if (GetPoint(a, b, v.leftTop, v.rightTop, target)) return true;
  if (GetPoint(a, b, v.leftBottom, v.rightBottom, target)) return true;
  target = engine::Vec3(0.0f);
  return false;
}

bool OutScreenMark::GetPoint(engine::Vec2 pos1, engine::Vec2 pos2, engine::Vec2 pos3, engine::Vec2 pos4,
                             engine::Vec3& target) {
  target = engine::Vec3(0.0f);
  const Point p1 = ToPoint(pos1), p2 = ToPoint(pos2), p3 = ToPoint(pos3), p4 = ToPoint(pos4);
  // a and d are the constant terms of the two line equations, and den is their determinant. For
  // (5,5) to (15,5) against the edge (10,0) to (10,10): a = -100, d = 50, den = 100, giving x =
  // 1000 / 100 = 10 and y = 500 / 100 = 5.
  const double a = p3.y * p4.x - p3.x * p4.y;
  const double d = p1.y * p2.x - p1.x * p2.y;
  const double den = (p2.y - p1.y) * (p3.x - p4.x) - (p1.x - p2.x) * (p4.y - p3.y);
  // Parallel lines: no crossing (the division would give infinities or NaN, which fail below anyway).
  if (den == 0.0) return false;
  const double x = ((p1.x - p2.x) * a - d * (p3.x - p4.x)) / den;
  if (x < 0.0) return false;
  const double y = (d * (p4.y - p3.y) - (p2.y - p1.y) * a) / den;
  if (y < 0.0) return false;
  if (x > engine::Screen::width() || y > engine::Screen::height()) return false;
  // The formula treats both lines as endless; this drops crossings behind pos1 or past pos2. The
  // edge pos3-pos4 gets no such test, just the screen bounds above.
  if (!OnSegment(p1, p2, {x, y})) return false;
  target = engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
  return true;
}

bool OutScreenMark::GetOnLine(engine::Vec2 pos1, engine::Vec2 pos2, engine::Vec2 pos3) {
  return OnSegment(ToPoint(pos1), ToPoint(pos2), ToPoint(pos3));
}

// Takes the rotation that carries lookAxis onto dir, but keeps only its x and z angles; y is set
// to zero.
void OutScreenMark::UILookAt(engine::Transform* ctrlObj, engine::Vec3 dir, engine::Vec3 lookAxis) {
  if (!ctrlObj) return;
  const engine::Vec3 euler = engine::QuatToEuler(engine::FromToRotation(lookAxis, dir));
  ctrlObj->SetEulerAngles({euler.x, 0.0f, euler.z});
}
