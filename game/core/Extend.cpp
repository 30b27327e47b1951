/*
 * Wraps the engine's log, object, texture and camera calls with null checks and small conversions,
 * and parses numbers from text. The functions keep no state of their own, but the screen
 * conversions read the current screen size, cameras and UI root on each call, so a result goes
 * stale when those change. ScreenToUGUI and WorldToUGUI scale a screen position by its share of
 * the screen, while WorldToCanvas goes back through the UI camera onto the root rectangle. Number
 * parsing runs through Trim, StripPlus and ParseWhole, where a failure at any step ends as zero.
 */
#include "game/core/Extend.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ui/framework/UI.h"

void Extend::Log(std::string_view message) { engine::Log::Info(message); }

void Extend::Warn(std::string_view message) { engine::Log::Warning(message); }

void Extend::Error(std::string_view message) { engine::Log::Error(message); }

// The colour tags become part of the message text, so whatever receives the log line gets them
// too.
void Extend::ErrorLine(std::string_view message) { Error(Colorful(message, engine::Color::red)); }

std::string Extend::Colorful(std::string_view str, engine::Color color) {
  return "<color=#" + color.ToHex() + ">" + std::string(str) + "</color>";
}

std::string Extend::Colorful(std::string_view str, std::string_view colorName) {
  return "<color=" + std::string(colorName) + ">" + std::string(str) + "</color>";
}

std::string Extend::Size(std::string_view str, int size) {
  return "<size=" + std::to_string(size) + ">" + std::string(str) + "</size>";
}

engine::GameObject* Extend::DontDestory(engine::GameObject* go) {
  // A null object is passed straight back, so the call can be chained onto one that may have
  // produced nothing.
  if (go) engine::Object::DontDestroyOnLoad(go);
  return go;
}

namespace {

// The engine names a copy after its original with a copy suffix; object copies drop it.
engine::GameObject* NamedLike(engine::GameObject* copy, const engine::GameObject* original) {
  if (copy) copy->SetName(original->name());
  return copy;
}

}  // namespace

engine::GameObject* Extend::Instantiate(const engine::GameObject* obj) {
  return obj ? NamedLike(engine::Instantiate(obj), obj) : nullptr;
}

engine::GameObject* Extend::Instantiate(const engine::GameObject* obj, engine::Vec3 position, engine::Quat rotation) {
  return obj ? NamedLike(engine::Instantiate(obj, position, rotation), obj) : nullptr;
}

void Extend::Destory(engine::GameObject* obj, float time) {
  if (obj) engine::Object::Destroy(obj, time);
}

engine::GameObject* Extend::SetParent(engine::GameObject* child, engine::Transform* parent, bool isUI) {
  // The engine's flag means "keep the world placement", hence the negation: interface elements
  // keep their local values and so take on the new parent's scale and position.
  if (child) child->transform()->SetParent(parent, !isUI);
  return child;
}

engine::Vec3 Extend::GetSize(const engine::GameObject* obj) {
  const auto* filter = obj ? obj->GetComponent<engine::MeshFilter>() : nullptr;
  const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh) return engine::kVecZero;
  // The world scale includes that of every ancestor. Bounds of (2, 1, 1) under a world scale of
  // (3, 1, 2) give (6, 1, 2).
  return mesh->bounds().size() * obj->transform()->lossyScale();
}

std::string Extend::GetPath(const engine::GameObject* obj) {
  return obj ? obj->transform()->HierarchyPath() : std::string();
}

// The caller owns the copy. Only the size, pixels and wrap mode are carried over; other settings
// stay as the constructor leaves them.
std::unique_ptr<engine::Texture2D> Extend::TextureToTexture2D(const engine::Texture2D* texture) {
  if (!texture) return nullptr;
  auto copy = std::make_unique<engine::Texture2D>(texture->width(), texture->height());
  copy->pixels() = texture->pixels();
  copy->wrapMode = texture->wrapMode;
  return copy;
}

bool Extend::IsPointerOverUiObject(engine::Vec2 screenPosition) {
  const engine::EventSystem* events = engine::EventSystem::current();
  return !events || !events->RaycastAll(screenPosition).empty();
}

// Takes the offset from the centre as a share of the screen and applies it to the canvas. On a
// 1080 wide screen with a 720 wide canvas, x = 810 gives (810 - 540) / 1080 * 720 = 180.
engine::Vec2 Extend::ScreenToUGUI(engine::Vec2 screenpos, const engine::RectTransform* canvasRect) {
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  const engine::Rect canvas = canvasRect ? canvasRect->rect() : engine::Rect{};
  // The halves are whole pixels: an odd screen size puts the centre on the lower pixel.
  return {(screenpos.x - static_cast<float>(w / 2)) / static_cast<float>(w) * canvas.width,
          (screenpos.y - static_cast<float>(h / 2)) / static_cast<float>(h) * canvas.height};
}

engine::Vec2 Extend::ScreenToUGUI(engine::Vec2 screenpos) {
  return ScreenToUGUI(screenpos, ORLEQ::UIFramework::UI::Rect());
}

// Here the centre is the exact half, so a 1081 pixel wide screen is centred on 540.5 where
// ScreenToUGUI uses 540.
engine::Vec2 Extend::WorldToUGUI(engine::Vec3 position) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const engine::RectTransform* root = ORLEQ::UIFramework::UI::Rect();
  const engine::Rect canvas = root ? root->rect() : engine::Rect{};
  const engine::Vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), position);
  return {(screen.x - 0.5f * w) / w * canvas.width, (screen.y - 0.5f * h) / h * canvas.height};
}

engine::Vec2 Extend::WorldToCanvas(engine::Vec3 position) {
  const engine::Camera* camera = ORLEQ::UIFramework::UI::UICamera();
  // The same camera must serve both steps, as the second one undoes the projection of the first.
  const engine::Vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, position);
  engine::Vec2 local{0.0f, 0.0f};
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(ORLEQ::UIFramework::UI::Rect(), screen, camera,
                                                                        local))
    return {0.0f, 0.0f};
  return local;
}

std::vector<int> Extend::GetLayerValue(int mask) {
  std::vector<int> layers;
  // Unsigned, so that layer 31 (the sign bit) counts like any other.
  auto bits = static_cast<std::uint32_t>(mask);
  // Each round takes the highest set bit and clears it, so the loop ends when none is left. Mask
  // 37 (binary 100101) gives 5, then 2, then 0; mask 0 gives an empty list.
  while (bits > 0) {
    const int p = std::bit_width(bits) - 1;  // the whole part of log2
    layers.push_back(p);
    bits -= std::uint32_t{1} << p;
  }
  return layers;
}

namespace {

// Outer white space is allowed, as the usual number parsers allow it.
std::string_view Trim(std::string_view text) {
  // The characters are listed by hand because std::isspace depends on the locale and is undefined
  // for negative char values, which UTF-8 bytes can be.
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // Still a view into the caller's text, valid only as long as that text is.
  return text;
}

// from_chars takes no leading '+'; a sign after it is no number.
bool StripPlus(std::string_view& text) {
  // Without the check after the plus, "+-5" would lose its plus and parse as -5.
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return !text.empty() && text.front() != '-' && text.front() != '+';
}

// Zero stands for every failure, so a caller cannot tell "0" from bad text.
template <class T> T ParseWhole(std::string_view value) {
  std::string_view text = Trim(value);
  if (!StripPlus(text)) return T{};
  T parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The end check rejects trailing text: as an int, "12abc" stops after 12 and "3.5" at the point,
  // and both give 0. A number too large for T sets the error and gives 0 as well, not the nearest
  // limit.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return T{};
  // "inf" and "nan" are not numbers a setting or a record means.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(parsed)) return T{};
  return parsed;
}

}  // namespace

int Extend::TryParseInt(std::string_view value) { return ParseWhole<int>(value); }

float Extend::TryParseFloat(std::string_view value) { return ParseWhole<float>(value); }
