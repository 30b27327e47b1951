/*
 * Answers the game's input questions by forwarding them to the current InputState, which is looked
 * up again on each call, so a changed state takes effect at once. Yes-or-no queries share one
 * helper that handles the missing state, while positions, touches and axes check for it
 * themselves. The only thing remembered here is which unknown axis names were already reported.
 */
#include "engine/input/Input.h"

#include <set>
#include <string>
#include <type_traits>

#include "engine/input/InputState.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

float KeyPair(const InputState& state, KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) {
  // Two keys for the same side count once, so the result stays within -1 to 1: Left and A together
  // give -1, Left and D give 0.
  const bool minus = state.KeyHeld(negative) || state.KeyHeld(altNegative);
  const bool plus = state.KeyHeld(positive) || state.KeyHeld(altPositive);
  return static_cast<float>(plus) - static_cast<float>(minus);
}

// A yes-or-no question to the current state; no state answers false.
template <class... Args> bool Ask(bool (InputState::*query)(Args...) const, std::type_identity_t<Args>... args) {
  // type_identity_t keeps the arguments out of template deduction, so the parameter types come
  // from the query method alone.
  const InputState* state = InputState::Current();
  return state && (state->*query)(args...);
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return Ask(&InputState::MouseButtonDown, button); }

bool Input::GetMouseButton(int button) { return Ask(&InputState::MouseButtonHeld, button); }

bool Input::GetMouseButtonUp(int button) { return Ask(&InputState::MouseButtonUp, button); }

glm::vec3 Input::mousePosition() {
  const InputState* state = InputState::Current();
  return state ? glm::vec3(state->PointerPosition(), 0.0f) : glm::vec3(0.0f);
}

int Input::touchCount() {
  const InputState* state = InputState::Current();
  return state ? static_cast<int>(state->Touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  const int count = touchCount();
  // With no state the count is 0, so every index ends up here.
  if (index < 0 || index >= count) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" + std::to_string(count) +
               " touches)");
    return Touch{};
  }
  // Current() needs no null check: an index below the count means a state with touches exists.
  return InputState::Current()->Touches()[static_cast<std::size_t>(index)];
}

// False without a state, although a fresh InputState answers true.
bool Input::touchSupported() { return Ask(&InputState::TouchSupported); }

bool Input::multiTouchEnabled() { return Ask(&InputState::MultiTouchEnabled); }

bool Input::GetKeyDown(KeyCode key) { return Ask(&InputState::KeyDown, key); }

bool Input::GetKey(KeyCode key) { return Ask(&InputState::KeyHeld, key); }

bool Input::GetKeyUp(KeyCode key) { return Ask(&InputState::KeyUp, key); }

bool Input::anyKeyDown() { return Ask(&InputState::AnyKeyDown); }

float Input::GetAxis(std::string_view axisName) { return GetAxisRaw(axisName); }

float Input::GetAxisRaw(std::string_view axisName) {
  const InputState* state = InputState::Current();
  // Names must match exactly, including case. A pointer that moved 25 pixels to the right this
  // frame reads 2.5.
  if (axisName == "Mouse X") return state ? state->PointerDelta().x * kMouseSensitivity : 0.0f;
  if (axisName == "Mouse Y") return state ? state->PointerDelta().y * kMouseSensitivity : 0.0f;
  if (axisName == "Horizontal") {
    return state ? KeyPair(*state, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D) : 0.0f;
  }
  if (axisName == "Vertical") {
    return state ? KeyPair(*state, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W) : 0.0f;
  }
  // Asked every frame by its caller: one line per name is enough to find the typo.
  static std::set<std::string, std::less<>> reported;
  // The transparent comparator looks the name up without building a string, so a repeated bad name
  // costs no allocation. The set is static and outlives any one state.
  if (!reported.contains(axisName)) {
    reported.emplace(axisName);
    Log::Error("Input.GetAxis: unknown axis \"" + std::string(axisName) +
               "\"; known axes are \"Mouse X\", \"Mouse Y\", \"Horizontal\" and \"Vertical\"");
  }
  return 0.0f;
}

}  // namespace engine
