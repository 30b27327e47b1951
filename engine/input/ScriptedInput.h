#pragma once
// ScriptedInput: a timeline of input events at frame numbers, for tests and headless runs.
//
// Built in code with the fluent helpers, or loaded from a JSON file:
//
//   {"events": [
//     {"frame": 10, "pointer": "down", "x": 540, "y": 400},
//     {"frame": 20, "pointer": "move", "x": 600, "y": 400},
//     {"frame": 30, "pointer": "up"},
//     {"frame": 40, "pointer": "drag", "x": 100, "y": 300, "toFrame": 50, "toX": 900, "toY": 300},
//     {"frame": 60, "key": "P", "action": "press"}
//   ]}
//
// - "frame": integer >= 0, required. Events may be listed in any order; events of the same frame
//   apply in the order listed.
// - "pointer": "down" and "move" need "x" and "y" (pixels, origin bottom-left, y up); "up" and
//   "cancel" release where the pointer is; "drag" is a press at (x, y) on "frame", a straight move
//   reaching ("toX", "toY") on "toFrame" (> "frame", at most 100000 frames later), and a release
//   on the frame after.
//   Optional "button" (0..2, default 0) and "finger" (>= 0, default 0; fingers above 0 are extra
//   touches and have button 0 only). "move", "cancel" and "drag" take no button.
// - "key": a key name ("A", "Alpha1", "Space", "LeftArrow", "F1", "Mouse0"...), with "action":
//   "down", "up" or "press" (down on "frame", up on the frame after).
// Any other shape is an error: the loader logs one line naming the file, the event index and the
// field (or the byte offset of malformed JSON) and loads nothing.

#include <filesystem>
#include <map>
#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

class ScriptedInput final : public InputSource {
public:
  // The timeline in `file`; empty, with one error line, when the file is missing or malformed.
  static std::optional<ScriptedInput> LoadFile(const std::filesystem::path& file);

  // Adds `event` at `frame`, after the events already there.
  ScriptedInput& At(int frame, const InputEvent& event);
  ScriptedInput& PointerDown(int frame, float x, float y, int button = 0, int fingerId = 0);
  ScriptedInput& PointerMove(int frame, float x, float y, int fingerId = 0);
  ScriptedInput& PointerUp(int frame, int button = 0, int fingerId = 0);
  ScriptedInput& PointerCancel(int frame, int fingerId = 0);
  // Press at (x0, y0) on fromFrame, one move per frame along the line reaching (x1, y1) on
  // toFrame, release on toFrame + 1: the pointer is held on every frame fromFrame..toFrame.
  ScriptedInput& Drag(int fromFrame, int toFrame, float x0, float y0, float x1, float y1, int fingerId = 0);
  ScriptedInput& KeyDown(int frame, KeyCode key);
  ScriptedInput& KeyUp(int frame, KeyCode key);
  // Down on `frame`, up on the next.
  ScriptedInput& KeyPress(int frame, KeyCode key);

  void Poll(int frame, InputEvents& out) override;

  // Every event with its frame, frames ascending, same-frame events in order.
  const std::multimap<int, InputEvent>& Events() const { return events_; }
  // The last frame with an event; -1 for an empty timeline.
  int LastFrame() const { return events_.empty() ? -1 : events_.rbegin()->first; }

private:
  std::multimap<int, InputEvent> events_;  // equal keys keep insertion order
};

}  // namespace engine
