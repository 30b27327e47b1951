#pragma once
// JsonTest: a development harness for JsonHelp. It reads its record from the streaming-assets file
// "TestWarp.Json" before its first frame and saves it whenever S goes down.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/IJson.h"

struct Test {
  int id = 0;
  std::string name;

  void Describe(engine::FieldVisitor& visitor);
};

struct TestWarp {
  std::vector<Test> tests{{1, "哈哈哈"}, {2, "呃呃呃"}, {3, "钱钱钱"}};

  void Describe(engine::FieldVisitor& visitor);
};

class JsonTest : public engine::MonoBehaviour, public IJson {
public:
  std::string Path() const override;
  engine::StructView Data() override;
  const TestWarp& record() const { return record_; }

protected:
  void Start() override;
  void Update() override;

private:
  TestWarp record_;
};
