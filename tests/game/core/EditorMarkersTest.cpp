/*
 * Checks that the markers given to engine::Field reach a visitor as field metadata. Authored
 * describes four fields with different markers, and MetadataRecorder stands in for an editor by
 * copying what arrives with each of them. The test runs Describe() once and then reads the copies
 * by position, so the order of the Field calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/core/ReadOnly.h"
#include "game/core/RemarkAttribute.h"

namespace {

struct Authored {
  float speed = 0;
  int id = 0;
  std::string note;
  int plain = 0;
  // The test indexes the records by this order, so a field inserted or moved here shifts the
  // numbers used there.
  void Describe(engine::FieldVisitor& v) {
    engine::Field(v, "speed", speed, CNNameAttribute("速度"));
    // The second argument marks the field read-only as well as labelling it; the label of `speed`
    // leaves it editable.
    engine::Field(v, "id", id, CNNameAttribute("编号", true));
    engine::Field(v, "note", note, RemarkAttribute("只在编辑器里显示"));
    engine::Field(v, "plain", plain, ReadOnly());
  }
};

// Keeps the editor metadata each field arrives with.
class MetadataRecorder : public engine::FieldVisitor {
public:
  struct Seen {
    // These are owning strings because the name arrives as a view, which need not outlive the
    // visit.
    std::string name, label, remark;
    bool readOnly;
  };
  std::vector<Seen> seen;

  // The overloads differ only in the type of the value, which they ignore; the name and metadata
  // go to Record(). Authored itself needs just the float, int and string ones.
  void Visit(std::string_view n, bool&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, int&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, std::int64_t&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, float&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, double&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, std::string&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, engine::Vec2&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, engine::Vec3&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, engine::Vec4&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, engine::Quat&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, engine::Color&, const engine::FieldInfo& i) override { Record(n, i); }
  void Visit(std::string_view n, engine::AnimationCurve&, const engine::FieldInfo& i) override { Record(n, i); }
  void VisitRef(std::string_view n, engine::ObjectHandle&, const engine::RefType&,
                const engine::FieldInfo& i) override {
    Record(n, i);
  }
  void VisitStruct(std::string_view n, const engine::StructView&, const engine::FieldInfo& i) override { Record(n, i); }
  void VisitList(std::string_view n, const engine::ListView&, const engine::FieldInfo& i) override { Record(n, i); }

private:
  void Record(std::string_view name, const engine::FieldInfo& info) {
    // Appending keeps the order of the visits, so seen[0] is `speed` and seen[3] is `plain`.
    seen.push_back({std::string(name), std::string(info.label), std::string(info.remark), info.readOnly});
  }
};

TEST(EditorMarkers, TravelWithTheFieldDescription) {
  Authored authored;
  MetadataRecorder recorder;
  authored.Describe(recorder);

  // This is an ASSERT because the indexing below would run past the end if a field were lost.
  ASSERT_EQ(recorder.seen.size(), 4u);
  EXPECT_EQ(recorder.seen[0].label, "速度");
  EXPECT_FALSE(recorder.seen[0].readOnly);
  EXPECT_EQ(recorder.seen[1].label, "编号");
  EXPECT_TRUE(recorder.seen[1].readOnly);
  EXPECT_EQ(recorder.seen[2].remark, "只在编辑器里显示");
  // A remark must not leak into the label, and in the same way ReadOnly() alone leaves the label
  // empty.
  EXPECT_EQ(recorder.seen[2].label, "");
  EXPECT_TRUE(recorder.seen[3].readOnly);
  EXPECT_EQ(recorder.seen[3].label, "");
}

}  // namespace
