#include "game/core/JsonTest.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "game/core/JsonHelp.h"

void Test::Describe(engine::FieldVisitor& visitor) {
  engine::Field(visitor, "id", id);
  engine::Field(visitor, "name", name);
}

void TestWarp::Describe(engine::FieldVisitor& visitor) { engine::Field(visitor, "tests", tests); }

std::string JsonTest::Path() const { return engine::Application::streamingAssetsPath() + "/TestWarp.Json"; }

engine::StructView JsonTest::Data() { return RecordView(record_); }

void JsonTest::Start() {
  // Without a readable file the built-in record stays, so a later save still has something to write.
  if (auto read = JsonHelp::Read<TestWarp>(*this)) record_ = std::move(*read);
}

void JsonTest::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::S)) JsonHelp::Save(*this);
}
