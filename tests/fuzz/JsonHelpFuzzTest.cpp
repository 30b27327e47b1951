// Mutants of JSON record files, read through JsonHelp into the game's own record and into one
// with a field of every kind a record file holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/core/JsonHelp.h"
#include "game/core/JsonTest.h"
#include "tests/fuzz/FuzzLoop.h"
#include "tests/support/LogCaptureTest.h"

namespace fuzz_test {
namespace {

using engine::test::WriteAll;

// The nested record, used both as a single field and as a list element of Record. The second entry
// of the base's "parts" is {"id": 3}, without a label, and must still read without an error line.
struct Part {
  int id = 0;
  std::string label;
  void Describe(engine::FieldVisitor& v) {
    engine::Field(v, "id", id);
    engine::Field(v, "label", label);
  }
};

struct Record {
  int count = 1;
  // The base file holds 9000000000 here, above the 32-bit maximum of 2147483647, so the value fits
  // only a 64-bit field.
  std::int64_t big = 0;
  bool flag = false;
  float speed = 0.5f;
  double exact = 0.25;
  std::string title;
  engine::Vec2 size{1, 2};
  engine::Vec3 offset{1, 2, 3};
  engine::Color tint = engine::Color::white;
  Part main;
  std::vector<Part> parts;
  void Describe(engine::FieldVisitor& v) {
    engine::Field(v, "count", count);
    engine::Field(v, "big", big);
    engine::Field(v, "flag", flag);
    engine::Field(v, "speed", speed);
    engine::Field(v, "exact", exact);
    engine::Field(v, "title", title);
    engine::Field(v, "size", size);
    engine::Field(v, "offset", offset);
    engine::Field(v, "tint", tint);
    engine::Field(v, "main", main);
    engine::Field(v, "parts", parts);
  }
};

// Hands JsonHelp::Read the path to read from. The type that is read comes from Read's template
// argument, not from record_, which is why the TestWarp inputs can use this class too.
class RecordFile : public IJson {
public:
  explicit RecordFile(std::string path) : path_(std::move(path)) {}
  std::string Path() const override { return path_; }
  engine::StructView Data() override { return RecordView(record_); }

private:
  std::string path_;
  Record record_;
};

// All but "tests" and "name" are field names of Record or Part, so a spliced word often lands on a
// key that Describe visits.
const std::vector<std::string> kWords = {"count", "big",  "flag",  "speed", "exact", "title", "size", "offset",
                                         "tint",  "main", "parts", "id",    "label", "tests", "name"};

class JsonHelpFuzzTest : public engine::test::LogCaptureTest {
protected:
  std::string File() const { return (dir_.path() / "record.json").string(); }
  engine::test::TempDir dir_;
};

TEST_F(JsonHelpFuzzTest, MutatedRecordFilesReadOrReport) {
  const std::vector<BaseFile> records = {
      {"record", R"({"count": 3, "big": 9000000000, "flag": true, "speed": 1.5, "exact": 0.125,
                     "title": "标题", "size": [3, 4], "offset": [0, -1, 2.5], "tint": "#FF8000CC",
                     "main": {"id": 1, "label": "one"}, "parts": [{"id": 2, "label": "二"}, {"id": 3}]})"},
  };
  // Each input overwrites the same file and is read from there. An empty result counts as "did not
  // load", which ForEachMutant accepts from a mutant only if log_ holds an error line by then.
  ForEachMutant(records, 200, kWords, *log_, [&](const std::string& text) {
    WriteAll(File(), text);
    return JsonHelp::Read<Record>(RecordFile(File())).has_value();
  });

  // The second round starts from a shipped content file, so a change that makes that file log an
  // error fails here before any mutant is tried.
  const std::vector<BaseFile> warps = {DataFile(PIXELWAY_CONTENT_DIR "/StreamingAssets/TestWarp.Json")};
  ForEachMutant(warps, 200, kWords, *log_, [&](const std::string& text) {
    WriteAll(File(), text);
    return JsonHelp::Read<TestWarp>(RecordFile(File())).has_value();
  });
}

}  // namespace
}  // namespace fuzz_test
