/*
 * Checks that JsonHelp saves records and reads them back, and that missing, malformed or
 * unwritable files end as log errors and leave the record in memory alone. SampleFile joins a path
 * to a Sample record, and the Describe methods list the fields that both saving and reading go
 * through. JsonTestHarness then runs the JsonTest component in a real runtime, with scripted key
 * presses, over a temporary content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "game/core/CoreClasses.h"
#include "game/core/JsonFieldWriter.h"
#include "game/core/JsonHelp.h"
#include "game/core/JsonTest.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"

namespace {

struct Item {
  int id = 0;
  std::string label;
  // The names given here are the JSON member names, and the fields are passed as the object's own
  // members, so one description serves both directions.
  void Describe(engine::FieldVisitor& v) {
    engine::Field(v, "id", id);
    engine::Field(v, "label", label);
  }
};

// The defaults are deliberately not zero or empty, so a field that was wrongly reset shows up in a
// comparison.
struct Sample {
  int count = 1;
  float speed = 0.1f;
  std::string title = "标题";
  engine::Vec3 offset{1, 2, 3};
  engine::Color tint = engine::Color::yellow;
  std::vector<Item> items{{7, "七"}};
  void Describe(engine::FieldVisitor& v) {
    engine::Field(v, "count", count);
    engine::Field(v, "speed", speed);
    engine::Field(v, "title", title);
    engine::Field(v, "offset", offset);
    engine::Field(v, "tint", tint);
    engine::Field(v, "items", items);
  }
  // Sizes are compared before std::equal because its three-iterator form would read past the end
  // of a shorter second list. The speed is compared exactly, so 0.1f has to survive the trip
  // through text unchanged. A field added to Sample must be added here too, or the tests will not
  // notice it.
  bool operator==(const Sample& o) const {
    return count == o.count && speed == o.speed && title == o.title && offset == o.offset && tint == o.tint &&
           items.size() == o.items.size() &&
           std::equal(items.begin(), items.end(), o.items.begin(),
                      [](const Item& a, const Item& b) { return a.id == b.id && a.label == b.label; });
  }
};

class SampleFile : public IJson {
public:
  explicit SampleFile(std::filesystem::path path) : path_(std::move(path)) {}
  std::string Path() const override { return path_.string(); }
  // The view refers to this object's own record, so ReadOverWrite changes `record` in place.
  engine::StructView Data() override { return RecordView(record); }
  Sample record;

private:
  std::filesystem::path path_;
};

using engine::test::ReadAll;
using engine::test::WriteAll;

class JsonHelpTest : public engine::test::LogCaptureTest {
protected:
  engine::test::TempDir dir_;
};

TEST_F(JsonHelpTest, SaveWritesFieldsAsMembersAndReadGivesTheSameRecord) {
  SampleFile file(dir_.path() / "Sample.json");
  file.record.count = 42;
  file.record.title = "新";
  file.record.items.push_back({8, "八"});
  JsonHelp::Save(file);

  const nlohmann::json saved = nlohmann::json::parse(ReadAll(file.Path()));
  EXPECT_EQ(saved["count"], 42);
  EXPECT_EQ(saved["title"], "新");
  EXPECT_EQ(saved["items"][1]["label"], "八");

  // Read returns a separate Sample, which can then be compared with the record that was saved.
  const std::optional<Sample> read = JsonHelp::Read<Sample>(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, file.record);
  EXPECT_EQ(log_->Count("error"), 0);
}

// A member that is in the file replaces the value, even when it is an empty list: the one default
// item disappears. Members not in the file keep what was in memory, here the title set just before
// the call and not the default one.
TEST_F(JsonHelpTest, ReadOverWriteChangesOnlyTheFieldsInTheFile) {
  SampleFile file(dir_.path() / "Sample.json");
  WriteAll(file.Path(), R"({"count": 9, "items": []})");
  file.record.title = "保留";
  Sample expected = file.record;
  expected.count = 9;
  expected.items.clear();

  JsonHelp::ReadOverWrite(file);

  EXPECT_EQ(file.record, expected);
}

// An unknown member costs one error naming the file and the field, but does not stop the read:
// count still becomes 4.
TEST_F(JsonHelpTest, UnknownMembersAreReportedAndTheKnownOnesStillRead) {
  SampleFile file(dir_.path() / "Sample.json");
  WriteAll(file.Path(), R"({"count": 4, "colour": "red"})");

  JsonHelp::ReadOverWrite(file);

  EXPECT_EQ(file.record.count, 4);
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log_->Text().find(file.Path()), std::string::npos) << log_->Text();
  EXPECT_NE(log_->Text().find("unknown field \"colour\""), std::string::npos) << log_->Text();
}

// Each call logs one error: Read in cyan (00FFFF), then ReadOverWrite in magenta (FF00FF), so the
// colour tells which one failed. Neither creates the file.
TEST_F(JsonHelpTest, MissingFileIsOneColouredErrorAndChangesNothing) {
  SampleFile file(dir_.path() / "Absent.json");
  const Sample before = file.record;

  EXPECT_FALSE(JsonHelp::Read<Sample>(file).has_value());
  JsonHelp::ReadOverWrite(file);

  ASSERT_EQ(log_->Entries().size(), 2u);
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log_->Entries()[0].text, "<color=#00FFFF>Json " + file.Path() + " not found</color>");
  EXPECT_EQ(log_->Entries()[1].text, "<color=#FF00FF>Json " + file.Path() + " not found</color>");
  EXPECT_EQ(file.record, before);
  EXPECT_FALSE(std::filesystem::exists(file.Path()));
}

// In the first case the stray brace is the eleventh character of the second line, hence ":2:11".
// The value 5 for count comes before that fault and still must not reach the record, so nothing is
// applied until the whole text has parsed. An array or a bare string is valid JSON but not an
// object; such errors need only start with the path.
TEST_F(JsonHelpTest, MalformedFileIsAnErrorWithItsPositionAndChangesNothing) {
  const struct {
    const char* text;
    const char* position;  // "file:line:column" suffix; "" when the fault has none
  } cases[] = {
      {"{\"count\": 5,\n \"title\": }", ":2:11"},
      {"{\"count\": 5", ":1:"},
      {"", ":1:1"},
      {"[1, 2]", ""},
      {"\"text\"", ""},
  };
  for (const auto& c : cases) {
    // The log is shared by all cases, and the count of two entries below holds for one case alone.
    log_->Clear();
    SampleFile file(dir_.path() / "Bad.json");
    WriteAll(file.Path(), c.text);
    const Sample before = file.record;

    EXPECT_FALSE(JsonHelp::Read<Sample>(file).has_value()) << c.text;
    JsonHelp::ReadOverWrite(file);

    EXPECT_EQ(file.record, before) << c.text;
    EXPECT_EQ(ReadAll(file.Path()), c.text);
    ASSERT_EQ(log_->Entries().size(), 2u) << c.text;
    EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log_->Entries()[0].text.starts_with(file.Path() + c.position)) << log_->Entries()[0].text;
  }
}

// Saving does not create the missing folder. The failure is logged as one error with the path, and
// the usual " save" line must not appear.
TEST_F(JsonHelpTest, SaveToAnUnwritablePlaceIsAnErrorNotASaveLine) {
  SampleFile file(dir_.path() / "NoSuchFolder" / "Sample.json");
  JsonHelp::Save(file);
  EXPECT_EQ(log_->Count(" save"), 0);
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log_->Contains(file.Path()));
}

class JsonTestHarness : public JsonHelpTest {
protected:
  void SetUp() override {
    JsonHelpTest::SetUp();
    RegisterCoreRuntimeClasses();
    // Only the folder is created here; each test decides whether the file itself exists.
    std::filesystem::create_directories(Streaming());
  }
  std::filesystem::path Streaming() const { return dir_.path() / "StreamingAssets"; }
  std::filesystem::path File() const { return Streaming() / "TestWarp.Json"; }

  // A runtime over the temporary content folder, with a JsonTest object and S pressed on `saveFrame`.
  JsonTest* Start(int saveFrame) {
    engine::RuntimeOptions options;
    options.contentDir = dir_.path();
    options.storeSettings = false;
    runtime_ = std::make_unique<engine::Runtime>(options);
    auto input = std::make_unique<engine::ScriptedInput>();
    // The key press is tied to a frame number, so a test picks the moment of saving by how many
    // frames it runs.
    input->KeyPress(saveFrame, engine::KeyCode::S);
    runtime_->SetInputSource(std::move(input));
    return engine::GameObject::Create("Harness")->AddComponent<JsonTest>();
  }

  // As a member of the derived fixture it is destroyed before dir_ in the base, so the runtime is
  // gone before its content folder.
  std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(JsonTestHarness, ReadsTheFileBeforeItsFirstFrameAndSavesOnS) {
  WriteAll(File(), R"({"tests": [{"id": 5, "name": "五"}]})");
  JsonTest* harness = Start(3);
  EXPECT_EQ(harness->Path(), File().string());

  runtime_->Step();
  ASSERT_EQ(harness->record().tests.size(), 1u);
  EXPECT_EQ(harness->record().tests[0].name, "五");

  // Spoils the file after it has been read. Frames 2 and 3 follow, S arrives on frame 3, and the
  // compact JSON that replaces this text can only have come from the record in memory.
  WriteAll(File(), "changed on disk");
  runtime_->Run(2);
  EXPECT_EQ(ReadAll(File()), R"({"tests":[{"id":5,"name":"五"}]})");
  EXPECT_TRUE(log_->Contains("<color=#00FFFF>Json: Harness (JsonTest) save</color>"));
}

// List entries are built from a default Test, not laid over the built-in entry at the same index.
// A missing name or id therefore takes the type's default. S is set for frame 100, which this test
// never reaches.
TEST_F(JsonTestHarness, EntriesReadFromTheFileLeaveOutWhatTheFileLeavesOut) {
  WriteAll(File(), R"({"tests": [{"id": 5}, {"name": "二"}]})");
  JsonTest* harness = Start(100);
  runtime_->Step();
  const std::vector<::Test>& tests = harness->record().tests;
  ASSERT_EQ(tests.size(), 2u);
  EXPECT_EQ(tests[0].id, 5);
  EXPECT_EQ(tests[0].name, ::Test{}.name) << "not the built-in first entry's name";
  EXPECT_EQ(tests[1].id, ::Test{}.id) << "not the built-in second entry's id";
  EXPECT_EQ(tests[1].name, "二");
}

// The failed read is logged once and leaves the three built-in records in place. S on frame 2 then
// saves them, which creates the file.
TEST_F(JsonTestHarness, WithoutTheFileKeepsItsThreeRecordsAndSavesThem) {
  JsonTest* harness = Start(2);
  runtime_->Run(2);

  EXPECT_EQ(harness->record().tests.size(), 3u);
  EXPECT_EQ(log_->Count("not found"), 1);
  const nlohmann::json saved = nlohmann::json::parse(ReadAll(File()));
  EXPECT_EQ(saved["tests"].size(), 3u);
  EXPECT_EQ(saved["tests"][2]["name"], "钱钱钱");
}

// Ties the shipped file to the defaults in TestWarp: changing either one without the other fails
// here. Both sides are compared as parsed JSON, so whitespace and member order do not matter.
TEST(JsonTestContent, ShippedFileHoldsTheBuiltInRecords) {
  TestWarp builtIn;
  const nlohmann::json expected = JsonFieldWriter::Write(RecordView(builtIn));
  EXPECT_EQ(nlohmann::json::parse(ReadAll(PIXELWAY_CONTENT_DIR "/StreamingAssets/TestWarp.Json")), expected);
}

}  // namespace
