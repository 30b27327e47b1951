/*
 * Fills described fields from a JSON tree. Each Visit overload asks Take for its key in the
 * innermost frame, checks the value's form and stores it; a missing key leaves the field as it
 * was, and a wrong form is logged and counted. Structs and list entries push a frame while their
 * own fields are read, which gives error lines their path and ReportUnknown its list of keys seen.
 * Asset references are loaded at once, while path references are added to a list the caller
 * supplies.
 */
#include "engine/core/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// Converting a double beyond the float range is undefined.
bool FitsFloat(const json& j) {
  // The comparison is made in double before any narrowing: 1e39 is a valid JSON number but exceeds
  // the float maximum of about 3.4e38, so it is refused.
  return j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
}

// Notes whether an error line was written while it was attached.
struct ErrorWatch : LogSink {
  bool seen = false;
  // Once set, the flag stays set, whatever lines follow the error.
  void Write(LogLevel level, std::string_view) override { seen = seen || level == LogLevel::Error; }
};

}  // namespace

JsonFieldReader::JsonFieldReader(const json& node, std::string file, std::string where,
                                 std::vector<PendingRef>& pending)
    : root_(std::move(where)), file_(std::move(file)), pending_(pending) {
  frames_.push_back({&node, {}, kNoIndex, {}});
}

// Returns a pointer into the document, not a copy, so the tree must outlive the reader's use of
// it. Null means there is nothing to read, which most callers treat as "keep the current value".
const json* JsonFieldReader::Take(std::string_view name) {
  Frame& f = frames_.back();
  // An empty name stands for the frame's own node, so a list entry that is a bare number or string
  // can be read without a key.
  if (name.empty()) return f.node;
  if (!f.node->is_object()) return nullptr;
  const auto it = f.node->find(name);
  if (it == f.node->end()) return nullptr;
  // Marked as seen even if the value later proves to have the wrong form, so a bad field is
  // reported once and not again as unknown.
  f.seen.emplace_back(name);
  return &*it;
}

// Builds the path from the outermost frame inwards. With the root "Player" and a frame for entry 2
// of "slots" it gives "Player/slots/2"; Where("count") then adds "/count".
std::string JsonFieldReader::FrameWhere(std::size_t k) const {
  if (k == 0) return root_;
  std::string w = FrameWhere(k - 1);
  const Frame& f = frames_[k];
  if (!f.name.empty()) w += "/" + std::string(f.name);
  if (f.index != kNoIndex) w += "/" + std::to_string(f.index);
  return w;
}

std::string JsonFieldReader::Where(std::string_view name) const {
  std::string w = FrameWhere(frames_.size() - 1);
  if (!name.empty()) w += "/" + std::string(name);
  return w;
}

void JsonFieldReader::Fail(std::string_view name, std::string_view expected) {
  Refuse(name, "expected " + std::string(expected));
}

// Counts and logs together, so the error total and the log agree. Fail goes through here with its
// "expected" wording.
void JsonFieldReader::Refuse(std::string_view name, std::string_view message) {
  ++errors_;
  Log::Error(file_ + ": " + Where(name) + ": " + std::string(message));
}

// Each element is checked before the first is written, so a refused array leaves `out` untouched.
// `max` must not exceed the room in `out`, and `count` is set on success only.
bool JsonFieldReader::ReadFloats(const json& j, float* out, std::size_t min, std::size_t max, std::size_t* count) {
  if (!j.is_array() || j.size() < min || j.size() > max) return false;
  for (const auto& e : j)
    if (!FitsFloat(e)) return false;
  for (std::size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
  if (count) *count = j.size();
  return true;
}

void JsonFieldReader::Visit(std::string_view name, bool& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    if (j->is_boolean()) value = j->get<bool>();
    else Fail(name, "true or false");
  }
}

void JsonFieldReader::Visit(std::string_view name, int& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    // Checked first because the JSON library's get<int> converts without a range check.
    if (FitsWhole<int>(*j)) value = j->get<int>();
    else Fail(name, "a whole number");
  }
}

void JsonFieldReader::Visit(std::string_view name, std::int64_t& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    if (FitsWhole<std::int64_t>(*j)) value = j->get<std::int64_t>();
    else Fail(name, "a whole number");
  }
}

void JsonFieldReader::Visit(std::string_view name, float& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    if (FitsFloat(*j)) value = j->get<float>();
    else Fail(name, "a number");
  }
}

void JsonFieldReader::Visit(std::string_view name, double& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    // Whole numbers are accepted too, and no float range test is needed as the value stays a
    // double.
    if (j->is_number()) value = j->get<double>();
    else Fail(name, "a number");
  }
}

void JsonFieldReader::Visit(std::string_view name, std::string& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    if (j->is_string()) value = j->get<std::string>();
    else Fail(name, "a string");
  }
}

void JsonFieldReader::Visit(std::string_view name, Vec2& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    float f[2];
    if (ReadFloats(*j, f, 2, 2, nullptr)) value = {f[0], f[1]};
    else Fail(name, "[x, y]");
  }
}

void JsonFieldReader::Visit(std::string_view name, Vec3& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    float f[3];
    if (ReadFloats(*j, f, 3, 3, nullptr)) value = {f[0], f[1], f[2]};
    else Fail(name, "[x, y, z]");
  }
}

void JsonFieldReader::Visit(std::string_view name, Vec4& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    float f[4];
    if (ReadFloats(*j, f, 4, 4, nullptr)) value = {f[0], f[1], f[2], f[3]};
    else Fail(name, "[x, y, z, w]");
  }
}

void JsonFieldReader::Visit(std::string_view name, Quat& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    float f[4];
    std::size_t n = 0;
    // The element count picks the meaning: three numbers are Euler degrees, four are x, y, z, w.
    // The Quat constructor is given w first, so [0, 0, 0, 1] becomes Quat(1, 0, 0, 0). Four
    // numbers are scaled to unit length: [0, 0, 1, 1] ends with z and w at about 0.707.
    if (!ReadFloats(*j, f, 3, 4, &n)) Fail(name, "[x, y, z] Euler degrees or [x, y, z, w]");
    else if (n == 3) value = EulerToQuat({f[0], f[1], f[2]});
    else value = glm::normalize(Quat(f[3], f[0], f[1], f[2]));
  }
}

void JsonFieldReader::Visit(std::string_view name, Color& value, const FieldInfo&) {
  if (const json* j = Take(name)) {
    // Alpha starts at 1 and ReadFloats writes only the elements present, so [1, 0.5, 0] gives an
    // opaque colour.
    float f[4] = {0, 0, 0, 1};
    std::size_t n = 0;
    if (j->is_string()) {
      if (!Color::TryParseHtml(j->get<std::string>(), value)) Fail(name, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    } else if (ReadFloats(*j, f, 3, 4, &n)) {
      value = Color{f[0], f[1], f[2], f[3]};
    } else {
      Fail(name, "a colour \"#RRGGBB\" or [r, g, b, a]");
    }
  }
}

void JsonFieldReader::Visit(std::string_view name, AnimationCurve& value, const FieldInfo&) {
  const json* j = Take(name);
  if (!j) return;
  // An absent key counts as success and leaves the mode alone; a key with a non-string or an
  // unknown word fails the whole curve.
  auto wrap = [](const json& o, const char* key, WrapMode& mode) {
    if (!o.contains(key)) return true;
    const json& w = o[key];
    if (!w.is_string()) return false;
    const std::string s = w.get<std::string>();
    if (s == "Clamp") mode = WrapMode::Clamp;
    else if (s == "Loop") mode = WrapMode::Loop;
    else if (s == "PingPong") mode = WrapMode::PingPong;
    else return false;
    return true;
  };
  // Two forms are taken: a bare array of keys, or an object whose "keys" holds that array and
  // which may also set the wrap modes.
  const json* keys = j->is_array() ? j : (j->is_object() && j->contains("keys") ? &(*j)["keys"] : nullptr);
  std::vector<Keyframe> frames;
  bool ok = keys && keys->is_array();
  if (ok)
    for (const auto& k : *keys) {
      // Tangents left out stay 0: [0, 1] is a key at time 0 with value 1 and two flat tangents.
      float f[4] = {0, 0, 0, 0};
      std::size_t n = 0;
      if (!ReadFloats(k, f, 2, 4, &n)) {
        ok = false;
        break;
      }
      frames.push_back({f[0], f[1], f[2], f[3]});
    }
  // The modes start from the curve's current ones, so an omitted mode is kept. Everything is
  // gathered in locals, and a fault anywhere leaves the curve unchanged.
  WrapMode pre = value.preWrapMode(), post = value.postWrapMode();
  if (ok && j->is_object()) ok = wrap(*j, "preWrap", pre) && wrap(*j, "postWrap", post);
  if (!ok) {
    Fail(name, "a curve {\"keys\": [[time, value, inTangent, outTangent], ...]}");
    return;
  }
  value.SetKeys(std::move(frames));
  value.SetPreWrapMode(pre);
  value.SetPostWrapMode(post);
}

void JsonFieldReader::VisitRef(std::string_view name, ObjectHandle& ref, const RefType& type, const FieldInfo& info) {
  const json* j = Take(name);
  // An absent key and an explicit null differ: the first keeps the reference the field already
  // has, the second clears it. A required field is therefore refused for null, but for an absent
  // key only if it held nothing.
  if (!j || j->is_null()) {
    if (j) ref = {};
    // A copy keeps the reference of what it copies; only one left with none lacks it.
    if (info.required && ref == ObjectHandle{}) {
      ++missingRequired_;
      Refuse(name, "a required reference is missing");
    }
  } else if (j->is_object() && j->size() == 1 && j->contains("path") && (*j)["path"].is_string()) {
    // The entry keeps the address of the field, so the object must not move until the list has
    // been resolved. The location text is built now because the frames it comes from are popped
    // later.
    pending_.push_back({&ref, (*j)["path"].get<std::string>(), &type, Where(name), info.required});
  } else if (j->is_object() && j->size() == 1 && j->contains("asset") && (*j)["asset"].is_string()) {
    const std::string path = (*j)["asset"].get<std::string>();
    // A broken file names itself and its fault while it loads; a second line here would only repeat it.
    auto watch = std::make_shared<ErrorWatch>();
    // Attached just around the load, so only errors written during it are noticed.
    Log::AddSink(watch);
    Object* asset = type.loadAsset(path);
    Log::RemoveSink(watch);
    if (!asset) {
      // Counted even when the line below is withheld, so the caller's total still shows that this
      // field failed. The reference keeps its earlier value.
      ++errors_;
      if (info.required) ++missingRequired_;
      if (!watch->seen) Log::Error(file_ + ": " + Where(name) + ": no resource \"" + path + "\" of the field's type");
      return;
    }
    ref = asset->handle();
  } else {
    Fail(name, "{\"path\": \"...\"}, {\"asset\": \"...\"} or null");
    // Fail has already counted the wrong form; this adds to the missing count only when the field
    // is left with no reference at all.
    if (info.required && ref == ObjectHandle{}) ++missingRequired_;
  }
}

void JsonFieldReader::VisitStruct(std::string_view name, const StructView& view, const FieldInfo&) {
  const json* j = Take(name);
  if (!j) return;
  if (!j->is_object()) {
    Fail(name, "an object");
    return;
  }
  frames_.push_back({j, name, kNoIndex, {}});
  view.describe(view.object, *this);
  // Must come before the pop, since the keys seen are kept in this frame. With no type name the
  // message ends after the field's name.
  ReportUnknown("", {});
  frames_.pop_back();
}

void JsonFieldReader::VisitList(std::string_view name, const ListView& view, const FieldInfo&) {
  const json* j = Take(name);
  if (!j) return;
  if (!j->is_array()) {
    Fail(name, "an array");
    return;
  }
  // Entries from a file start from the entry type's defaults, not from the default list's entries.
  view.resize(view.list, 0);
  // Brought to full size before an entry is read: path references inside entries keep their
  // addresses, which growing the list entry by entry could invalidate.
  view.resize(view.list, j->size());
  for (std::size_t i = 0; i < j->size(); ++i) {
    // A new frame for each entry gives it its own list of seen keys, and its index appears in the
    // error path.
    frames_.push_back({&(*j)[i], name, i, {}});
    view.element(view.list, i, *this);
    frames_.pop_back();
  }
}

// Reports the keys of the innermost frame that no Visit asked for, one error each, so a misspelt
// field does not pass in silence. It must run after the fields have been described, or known keys
// would be reported as well.
void JsonFieldReader::ReportUnknown(std::string_view typeName, const std::vector<std::string>& ignored) {
  const Frame& f = frames_.back();
  // A frame over a bare value, such as a number in a list, has no keys to check.
  if (!f.node->is_object()) return;
  for (const auto& [key, value] : f.node->items()) {
    if (std::find(f.seen.begin(), f.seen.end(), key) != f.seen.end()) continue;
    // Keys the caller lists as ignored are accepted though no field has read them.
    if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
    ++errors_;
    Log::Error(file_ + ": " + FrameWhere(frames_.size() - 1) + ": unknown field \"" + key + "\"" +
               (typeName.empty() ? std::string() : " of " + std::string(typeName)));
  }
}

}  // namespace engine
