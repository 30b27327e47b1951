/*
 * Decodes an image into an RGBA buffer and answers colour questions about parts of it. Share and
 * Mean both walk a region through ForEach, which turns fractions into pixel ranges and reads each
 * pixel through At. Shows and ShowsNoMore wrap Share as test assertions whose messages give the
 * measured share.
 */
#include "tests/window/Picture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>

namespace engine::test {

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file stores, so the buffer has four bytes per pixel;
  // `channels` only receives the file's own count.
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) return std::nullopt;
  Picture p;
  p.width_ = w;
  p.height_ = h;
  p.rgba_.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return p;
}

Color32 Picture::At(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Rows are stored top first while y counts from the bottom: in a picture 960 high, y = 0 reads
  // row 959.
  const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
  return Color32{p[0], p[1], p[2], p[3]};
}

// Ranges are half-open, so regions sharing an edge share no pixel: at height 960 the lower half
// takes rows 0 to 479 and the upper half 480 to 959. A region thinner than a pixel can come out
// empty.
template <class F> void Picture::ForEach(Region r, F f) const {
  const int x0 = std::clamp(static_cast<int>(r.x0 * width_), 0, width_);
  const int x1 = std::clamp(static_cast<int>(r.x1 * width_), 0, width_);
  const int y0 = std::clamp(static_cast<int>(r.y0 * height_), 0, height_);
  const int y1 = std::clamp(static_cast<int>(r.y1 * height_), 0, height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) f(At(x, y));
}

// Channels are compared one by one and alpha is ignored. An empty region gives 0 rather than a
// division by zero.
double Picture::Share(Region region, Color32 color, int tolerance) const {
  long hits = 0, total = 0;
  ForEach(region, [&](Color32 c) {
    ++total;
    hits += std::abs(c.r - color.r) <= tolerance && std::abs(c.g - color.g) <= tolerance &&
            std::abs(c.b - color.b) <= tolerance;
  });
  return total ? static_cast<double>(hits) / static_cast<double>(total) : 0.0;
}

Color32 Picture::Mean(Region region) const {
  long r = 0, g = 0, b = 0, n = 0;
  ForEach(region, [&](Color32 c) { r += c.r, g += c.g, b += c.b, ++n; });
  if (!n) return {};
  return Color32{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
                 255};
}

namespace {
std::string Describe(Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}
}  // namespace

::testing::AssertionResult Shows(const Picture& picture, Region region, Color32 color, double minShare, int tolerance) {
  const double share = picture.Share(region, color, tolerance);
  if (share >= minShare) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Describe(color) << " covers " << share << " of the region (wanted "
                                       << minShare << "); its mean colour is " << Describe(picture.Mean(region));
}

::testing::AssertionResult ShowsNoMore(const Picture& picture, Region region, Color32 color, double maxShare,
                                       int tolerance) {
  // The limit itself fails here, so a `maxShare` of 0 can never pass.
  const double share = picture.Share(region, color, tolerance);
  if (share < maxShare) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Describe(color) << " covers " << share << " of the region (at most "
                                       << maxShare << " allowed)";
}

}  // namespace engine::test
