/*
 * Exercises ModelMeshEditor, which puts one draggable handle on each distinct vertex position of a
 * mesh and moves the vertices when their handle moves. Positions are turned into text keys that
 * identify the handles, so the first tests check that keys survive the round trip and that
 * malformed ones are reported. The others build an editor on the cube, step once so that the
 * handles exist, then change a handle or the point scale and step again to see the effect.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "game/effects/MeshEditorPoint.h"
#include "game/effects/ModelMeshEditor.h"
#include "tests/game/effects/MeshEffectsTest.h"

namespace effects_test {
namespace {

using engine::Vec3;

class ModelMeshEditorTest : public MeshEffectsTest {
protected:
  // The object stands at x 5, so local and world positions differ and a mix-up of the two would
  // show. The scale is set before the first step, which is when the tests expect the handles to be
  // made.
  ModelMeshEditor* MakeEditor(float pointScale) {
    engine::GameObject* go = engine::GameObject::Create("Box");
    go->transform()->SetPosition({5, 0, 0});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Resources::LoadMesh("Demo/Meshes/Cube"));
    auto* editor = go->AddComponent<ModelMeshEditor>();
    editor->pointScale = pointScale;
    return editor;
  }
};

TEST_F(ModelMeshEditorTest, PositionKeysReadBackExactly) {
  // The values cover negative zero, a tiny number, many digits, and the largest and smallest
  // positive floats; a key with too few digits would not read back equal.
  for (const Vec3 p : {Vec3(0.1f, -0.0f, 1e-7f), Vec3(123456.789f, -3.25f, 0.3333333f),
                       Vec3(std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), -1)}) {
    const std::string key = ModelMeshEditor::PositionKey(p);
    // Exactly two commas, so no number may bring one of its own as a decimal or grouping sign.
    EXPECT_EQ(std::count(key.begin(), key.end(), ','), 2) << key;
    EXPECT_EQ(ModelMeshEditor::KeyPosition(key), p) << key;
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ModelMeshEditorTest, KeysThatAreNotThreeNumbersAreReportedAsTheOrigin) {
  // Too few fields, letters, a missing middle number and a stray space are all refused; the parser
  // does not skip blanks. Each bad key logs one error, hence five in total.
  for (const char* bad : {"1,2", "a,b,c", "", "1,,3", "1, 2,3"}) {
    EXPECT_EQ(ModelMeshEditor::KeyPosition(bad), Vec3(0.0f)) << bad;
    EXPECT_TRUE(Logged(std::string("position key \"") + bad + "\" is not \"x,y,z\"")) << bad;
  }
  EXPECT_EQ(ErrorCount(), 5);
}

TEST_F(ModelMeshEditorTest, OneHandlePerDistinctPositionMovesEveryVertexSharingIt) {
  ModelMeshEditor* editor = MakeEditor(1.0f);
  Step();
  ASSERT_EQ(editor->positionObjList.size(), 8u);  // a cube's corners, three face vertices each
  EXPECT_TRUE(editor->usePointObjList.empty());
  MeshEditorPoint* handle = editor->positionObjList[0].get();
  const Vec3 corner = handle->transform()->localPosition();
  EXPECT_EQ(handle->pointid, ModelMeshEditor::PositionKey(corner));
  // Doubling a corner of the unit cube moves it from 0.5 to 1 on each axis, where no other corner
  // lies, so the count of 3 can only come from the vertices that shared this handle.
  handle->transform()->SetLocalPosition(corner * 2.0f);
  Step();
  int moved = 0;
  for (const Vec3& v : editor->mesh()->vertices) {
    EXPECT_NE(v, corner);
    moved += v == corner * 2.0f;
  }
  EXPECT_EQ(moved, 3);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ModelMeshEditorTest, HandlesStartAtScaleOneAndRescaleOnlyAfterAChangeAboveATenth) {
  ModelMeshEditor* editor = MakeEditor(1.05f);
  Step();
  const auto scaleOfFirst = [&] { return editor->positionObjList[0]->transform()->localScale(); };
  EXPECT_EQ(scaleOfFirst(), Vec3(1.0f));
  // From 1.05 to 1.1 is a change of 0.05 and is ignored; the later jump to 1.3 is large enough,
  // and the handles then take the full value, not the difference.
  editor->pointScale = 1.1f;
  Step();
  EXPECT_EQ(scaleOfFirst(), Vec3(1.0f));
  editor->pointScale = 1.3f;
  Step();
  EXPECT_EQ(scaleOfFirst(), Vec3(1.3f));
}

TEST_F(ModelMeshEditorTest, UseHandlesRiseOnceByTwoHundredths) {
  // pointScale 3: vertex indices whose remainder by 4 is 1 or 2 (of the first eight).
  ModelMeshEditor* editor = MakeEditor(3.0f);
  // Indices 1, 2, 5 and 6 qualify, in that order, so entry 2 of the use list is handle 5.
  Step();
  ASSERT_EQ(editor->usePointObjList.size(), 4u);
  EXPECT_EQ(editor->usePointObjList[0].get(), editor->positionObjList[1].get());
  EXPECT_EQ(editor->usePointObjList[2].get(), editor->positionObjList[5].get());
  MeshEditorPoint* handle = editor->positionObjList[1].get();
  const Vec3 before = handle->transform()->localPosition();
  // After two calls the handle is up by 0.02, not 0.04, and the use list has gone from four
  // entries to three.
  handle->MoveUp();
  handle->MoveUp();
  EXPECT_NEAR(handle->transform()->localPosition().y, before.y + 0.02f, 1e-6f);
  EXPECT_EQ(editor->usePointObjList.size(), 3u);
  editor->positionObjList[0]->MoveUp();  // not a "use" handle
  EXPECT_EQ(editor->positionObjList[0]->transform()->localPosition(),
            ModelMeshEditor::KeyPosition(editor->positionObjList[0]->pointid));
}

}  // namespace
}  // namespace effects_test
