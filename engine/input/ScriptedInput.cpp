/*
 * Builds a timeline of input events, from JSON or from code, and replays it frame by frame.
 * LoadFile reads the text, checks its nesting, parses it and passes the document to Parse, which
 * sends each event to the pointer or key reader. These validate the fields, then call the same
 * fluent helpers that code uses, and every helper ends in At, which does the inserting. A
 * validation failure travels as a LoadError up to LoadFile, which logs it and returns an empty
 * result.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/JsonNesting.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Kind = InputEvent::Kind;

// Frames above this are refused so that "the frame after" never overflows.
constexpr long long kMaxFrame = 1'000'000'000;
// A drag makes one event per frame; longer drags would exhaust memory.
constexpr long long kMaxDragFrames = 100'000;

// Unwinds the loader to its one error line.
struct LoadError {
  // Holds the event and field but not the file, which LoadFile puts in front when it logs.
  std::string message;
};

// Reads the fields of one event, naming the event and the field in every complaint.
class EventReader {
public:
  EventReader(const Json& event, std::size_t index) : event_(event), index_(index) {}

  // The index counts from 0, so a fourth event without "x" reads: event 3: field "x" is missing.
  [[noreturn]] void Fail(const std::string& what) const {
    throw LoadError{"event " + std::to_string(index_) + ": " + what};
  }

  // "field "<field>"" followed by `what`.
  [[noreturn]] void FailField(const char* field, const std::string& what) const {
    Fail(std::string("field \"") + field + "\"" + what);
  }

  bool Has(const char* field) const { return event_.contains(field); }

  const Json& Field(const char* field) const {
    const auto it = event_.find(field);
    if (it == event_.end()) FailField(field, " is missing");
    return *it;
  }

  // Callers must pass bounds that fit an int, because the result is cast to one, and a high that
  // is not negative, because it is also compared as unsigned.
  int Integer(const char* field, long long low, long long high) const {
    const Json& value = Field(field);
    // A value written as 3.0 is refused too: the JSON library stores it as a floating-point
    // number.
    if (!value.is_number_integer()) FailField(field, " is not an integer");
    // get<long long> would wrap an unsigned value beyond the signed range.
    long long number = high + 1;
    // An unsigned value above high is never converted, so number stays at high + 1 and fails the
    // range test below. With the range 0..2, a huge value leaves number at 3 and is reported like
    // any other value out of range.
    if (!value.is_number_unsigned() || value.get<unsigned long long>() <= static_cast<unsigned long long>(high)) {
      number = value.get<long long>();
    }
    if (number < low || number > high) {
      FailField(field, " is " + value.dump() + ", outside " + std::to_string(low) + ".." + std::to_string(high));
    }
    return static_cast<int>(number);
  }

  // The fallback covers only an absent field; one that is present must still pass the type and
  // range checks.
  int OptionalInteger(const char* field, long long low, long long high, int fallback) const {
    return Has(field) ? Integer(field, low, high) : fallback;
  }

  float Number(const char* field) const {
    const Json& value = Field(field);
    if (!value.is_number()) FailField(field, " is not a number");
    // Checked as a double: a cast of a value beyond the float range is undefined.
    const double number = value.get<double>();
    // 1e39 is finite as a double but above the float maximum of about 3.4e38, so it is refused
    // here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
      FailField(field, " is not a finite number");
    }
    return static_cast<float>(number);
  }

  std::string Text(const char* field) const {
    const Json& value = Field(field);
    if (!value.is_string()) FailField(field, " is not a string");
    return value.get<std::string>();
  }

  // Presence alone is the error, whatever the value: a "move" with "button": 0 is refused as well.
  void Refuse(const char* field, const std::string& why) const {
    if (Has(field)) FailField(field, ": " + why);
  }

private:
  // Held by reference, so the JSON document must outlive the reader.
  const Json& event_;
  std::size_t index_;
};

void ReadPointer(const EventReader& in, int frame, ScriptedInput& script) {
  const std::string verb = in.Text("pointer");
  // Checked before the other fields, so a misspelt verb is reported as such and not as a missing
  // coordinate.
  if (verb != "down" && verb != "move" && verb != "up" && verb != "cancel" && verb != "drag") {
    in.Fail("unknown pointer verb \"" + verb + "\" (known: down, move, up, cancel, drag)");
  }
  const int finger = in.OptionalInteger("finger", 0, 1000, 0);
  if (verb == "move" || verb == "cancel" || verb == "drag") { in.Refuse("button", "a " + verb + " names no button"); }
  const int button = in.OptionalInteger("button", 0, 2, 0);
  if (finger > 0 && button != 0) in.FailField("button", ": fingers above 0 have button 0 only");

  if (verb == "up") {
    script.PointerUp(frame, button, finger);
  } else if (verb == "cancel") {
    script.PointerCancel(frame, finger);
  } else {
    // Read one by one: the first missing field is the one reported.
    const float x = in.Number("x");
    const float y = in.Number("y");
    if (verb == "down") {
      script.PointerDown(frame, x, y, button, finger);
    } else if (verb == "move") {
      script.PointerMove(frame, x, y, finger);
    } else {
      // The long long arithmetic keeps both bounds from overflowing. From frame 999999950 the
      // upper bound is capped at 1000000000, and from frame 1000000000 the range is empty, so no
      // drag can start there. The release on toFrame + 1 therefore still fits an int.
      const int toFrame = in.Integer("toFrame", frame + 1LL, std::min(frame + kMaxDragFrames, kMaxFrame));
      const float toX = in.Number("toX");
      const float toY = in.Number("toY");
      script.Drag(frame, toFrame, x, y, toX, toY, finger);
    }
  }
}

void ReadKey(const EventReader& in, int frame, ScriptedInput& script) {
  const std::string name = in.Text("key");
  const auto key = KeyCodeFromName(name);
  if (!key) in.Fail("unknown key name \"" + name + "\" in field \"key\"");
  const std::string action = in.Text("action");
  if (action == "down") {
    script.KeyDown(frame, *key);
  } else if (action == "up") {
    script.KeyUp(frame, *key);
  } else if (action == "press") {
    script.KeyPress(frame, *key);
  } else {
    in.Fail("unknown key action \"" + action + "\" (known: down, up, press)");
  }
}

// The script is filled while the events are being checked. A throw discards it with the stack
// frame, so a bad last event leaves nothing of the earlier ones.
ScriptedInput Parse(const Json& root) {
  // The order matters: the const operator[] may only be used on a key known to exist, so contains
  // has to come first.
  if (!root.is_object() || !root.contains("events") || !root["events"].is_array()) {
    throw LoadError{"the top level must be an object with an \"events\" array"};
  }
  ScriptedInput script;
  const Json& events = root["events"];
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Json& event = events[i];
    const EventReader in(event, i);
    if (!event.is_object()) in.Fail("not an object");
    const int frame = in.Integer("frame", 0, kMaxFrame);
    // The two flags are equal both when neither field is present and when both are, so one
    // comparison catches the two mistakes.
    if (in.Has("pointer") == in.Has("key")) in.Fail("needs exactly one of \"pointer\" and \"key\"");
    if (in.Has("pointer")) {
      ReadPointer(in, frame, script);
    } else {
      ReadKey(in, frame, script);
    }
  }
  return script;
}

}  // namespace

std::optional<ScriptedInput> ScriptedInput::LoadFile(const std::filesystem::path& file) {
  const std::string where = "ScriptedInput: " + file.string() + ": ";
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    Log::Error(where + "cannot open the file");
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  // Runs on the raw text, so a document that is too deep is turned away before the parser sees it.
  if (const std::size_t deep = FindJsonNestingBeyond(text.str()); deep != std::string::npos) {
    Log::Error(where + "JSON nested deeper than " + std::to_string(kMaxJsonNesting) + " levels at byte " +
               std::to_string(deep));
    return std::nullopt;
  }
  try {
    return Parse(Json::parse(text.str()));
  } catch (const Json::parse_error& error) {
    Log::Error(where + "malformed JSON at byte " + std::to_string(error.byte) + ": " + error.what());
  } catch (const Json::out_of_range& error) {
    // A number beyond the double range ("1e999"), reported without a byte offset.
    Log::Error(where + "malformed JSON: " + error.what());
  } catch (const LoadError& error) { Log::Error(where + error.message); }
  // Each handler above logs its line and then falls through to this one empty result.
  return std::nullopt;
}

// A multimap places a new element after those with an equal key, which keeps same-frame events in
// call order. Returning the object lets calls be chained.
ScriptedInput& ScriptedInput::At(int frame, const InputEvent& event) {
  events_.emplace(frame, event);
  return *this;
}

ScriptedInput& ScriptedInput::PointerDown(int frame, float x, float y, int button, int fingerId) {
  return At(frame, InputEvent{Kind::PointerDown, button, fingerId, {x, y}, KeyCode::None});
}

ScriptedInput& ScriptedInput::PointerMove(int frame, float x, float y, int fingerId) {
  return At(frame, InputEvent{Kind::PointerMove, 0, fingerId, {x, y}, KeyCode::None});
}

ScriptedInput& ScriptedInput::PointerUp(int frame, int button, int fingerId) {
  return At(frame, InputEvent{Kind::PointerUp, button, fingerId, {}, KeyCode::None});
}

ScriptedInput& ScriptedInput::PointerCancel(int frame, int fingerId) {
  return At(frame, InputEvent{Kind::PointerCancel, 0, fingerId, {}, KeyCode::None});
}

// Drag(40, 50, 100, 300, 900, 300) presses on frame 40, moves on frames 41 to 50 and releases on
// 51; step 5 puts x at 100 + 800 * 0.5 = 500 on frame 45. If toFrame is not after fromFrame, steps
// is 0 and the release falls on fromFrame + 1.
ScriptedInput& ScriptedInput::Drag(int fromFrame, int toFrame, float x0, float y0, float x1, float y1, int fingerId) {
  PointerDown(fromFrame, x0, y0, 0, fingerId);
  const int steps = std::max(toFrame - fromFrame, 0);
  // The loop would add no move here, so the jump to the end point shares the press's frame and
  // follows it by insertion order.
  if (steps == 0) PointerMove(fromFrame, x1, y1, fingerId);
  for (int step = 1; step <= steps; ++step) {
    // The last step lands exactly on the end point, free of rounding.
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const float x = step == steps ? x1 : x0 + (x1 - x0) * t;
    const float y = step == steps ? y1 : y0 + (y1 - y0) * t;
    PointerMove(fromFrame + step, x, y, fingerId);
  }
  return PointerUp(fromFrame + steps + 1, 0, fingerId);
}

ScriptedInput& ScriptedInput::KeyDown(int frame, KeyCode key) {
  return At(frame, InputEvent{Kind::KeyDown, 0, 0, {}, key});
}

ScriptedInput& ScriptedInput::KeyUp(int frame, KeyCode key) {
  return At(frame, InputEvent{Kind::KeyUp, 0, 0, {}, key});
}

ScriptedInput& ScriptedInput::KeyPress(int frame, KeyCode key) { return KeyDown(frame, key).KeyUp(frame + 1, key); }

// Appends to out without clearing it and leaves the timeline unchanged, so polling a frame twice
// delivers its events twice. Only the exact frame matches: events on a frame that is skipped are
// not delivered later.
void ScriptedInput::Poll(int frame, InputEvents& out) {
  const auto [first, last] = events_.equal_range(frame);
  for (auto it = first; it != last; ++it) out.push_back(it->second);
}

}  // namespace engine
