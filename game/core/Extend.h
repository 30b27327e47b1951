#pragma once
// Extend: the game's shared toolbox — coloured log lines, scene-object helpers and small parsing and
// numeric helpers.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

class Extend {
public:
  // Log lines at information, warning and error level on the engine log.
  static void Log(std::string_view message);
  static void Warn(std::string_view message);
  static void Error(std::string_view message);
  // One error line in red, the game's form for reporting bad input; formatted as fmt::format.
  static void ErrorLine(std::string_view message);
  template <class... Args>
  requires(sizeof...(Args) > 0) static void ErrorLine(fmt::format_string<Args...> format, Args&&... args) {
    ErrorLine(fmt::format(format, std::forward<Args>(args)...));
  }

  // "<color=#RRGGBB>str</color>", alpha ignored.
  static std::string Colorful(std::string_view str, engine::Color color);
  // "<color=name>str</color>" for a colour given by name.
  static std::string Colorful(std::string_view str, std::string_view colorName);
  // "<size=N>str</size>".
  static std::string Size(std::string_view str, int size);

  // Keeps the object through scene loads.
  static engine::GameObject* DontDestory(engine::GameObject* go);

  // A resource by path; nullptr when absent.
  template <class T> static T* Load(std::string_view path) { return engine::Resources::Load<T>(path); }

  // A copy named exactly as the original (no copy suffix).
  static engine::GameObject* Instantiate(const engine::GameObject* obj);
  static engine::GameObject* Instantiate(const engine::GameObject* obj, engine::Vec3 position, engine::Quat rotation);
  // A copy of the component's object under the engine's copy name; returns the copy's T.
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static T* Instantiate(const T* com) { return engine::Instantiate(com); }
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static T* Instantiate(const T* com, engine::Vec3 position, engine::Quat rotation) {
    return engine::Instantiate(com, position, rotation);
  }

  // Destroys the object after `time` seconds of game time (at the end of this frame for 0).
  static void Destory(engine::GameObject* obj, float time = 0.0f);
  // Destroys the component's object.
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static void Destory(T* com, float time = 0.0f) {
    if (com) Destory(com->gameObject(), time);
  }

  // Re-parents keeping the world placement, or the local values for interface elements.
  static engine::GameObject* SetParent(engine::GameObject* child, engine::Transform* parent, bool isUI = false);
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static T* SetParent(T* child, engine::Transform* parent, bool isUI = false) {
    if (child) SetParent(child->gameObject(), parent, isUI);
    return child;
  }

  // The T of the descendant at the slash path under `parent`; nullptr when either is missing.
  template <class T> static T* GetComponent(const engine::GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    engine::Transform* found = parent->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }
  template <class T> static T* GetComponent(const engine::Component* parent, std::string_view path) {
    return parent ? GetComponent<T>(parent->gameObject(), path) : nullptr;
  }
  // The T on the transform of anything that has one (a window, a component).
  template <class T, class Owner>
  requires requires(const Owner* owner) {
    { owner->transform() } -> std::convertible_to<engine::Transform*>;
  }
  static T* GetComponent(const Owner* com) {
    engine::Transform* t = com ? com->transform() : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }

  // The T of each direct child, in child order; children without one are left out.
  template <class T> static std::vector<T*> GetChildrenComponents(const engine::Transform* parent) {
    std::vector<T*> found;
    if (!parent) return found;
    for (engine::Transform* child : parent->children())
      if (T* c = child->gameObject()->GetComponent<T>()) found.push_back(c);
    return found;
  }
  template <class T> static std::vector<T*> GetChildrenComponents(const engine::GameObject* parent) {
    return GetChildrenComponents<T>(parent ? parent->transform() : nullptr);
  }
  template <class T> static std::vector<T*> GetChildrenComponents(const engine::Component* parent) {
    return GetChildrenComponents<T>(parent ? parent->transform() : nullptr);
  }

  // The object's mesh bounds size scaled per axis by its world scale; zero without a mesh.
  static engine::Vec3 GetSize(const engine::GameObject* obj);

  // The names from the top-most ancestor down to the object, joined with "/".
  static std::string GetPath(const engine::GameObject* obj);

  // A readable RGBA copy of the texture, of the same size; nullptr for none.
  static std::unique_ptr<engine::Texture2D> TextureToTexture2D(const engine::Texture2D* texture);

  // True when there is no event system, or when a UI hit test at the screen point hits anything.
  static bool IsPointerOverUiObject(engine::Vec2 screenPosition);

  // A screen point in canvas units of `canvasRect`, measured from the screen's centre.
  static engine::Vec2 ScreenToUGUI(engine::Vec2 screenpos, const engine::RectTransform* canvasRect);
  // The same in canvas units of the UI root.
  static engine::Vec2 ScreenToUGUI(engine::Vec2 screenpos);
  // A world point as the main camera shows it, in canvas units of the UI root from the screen's centre.
  static engine::Vec2 WorldToUGUI(engine::Vec3 position);
  // A world point as the UI camera shows it, as a point of the UI root rectangle; zero when the ray
  // through it misses the rectangle's plane.
  static engine::Vec2 WorldToCanvas(engine::Vec3 position);

  // The layer numbers set in a layer mask, highest first.
  static std::vector<int> GetLayerValue(int mask);

  // The number in the text, or 0 when the whole text is not one.
  static int TryParseInt(std::string_view value);
  static float TryParseFloat(std::string_view value);
};
