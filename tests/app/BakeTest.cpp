/*
 * Runs the bake command in process on a temporary copy of the content and checks its exit code,
 * its two output streams and the record it writes. The fixture prepares a small textured quad, and
 * its Bake helper adds the content folder and captures the output. The tests cover a good bake,
 * refused input, texture paths, a damaged record, terminal progress and the flags.
 */
#include "app/Bake.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/pixels/PixelModel.h"
#include "game/registry/GameClasses.h"
#include "tests/app/Argv.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using app_test::Argv;

// The result of one run, with the streams apart because errors are looked for in one and the
// summary in the other.
struct BakeRun {
  int code;
  std::string out;
  std::string err;
};

// A copy of the shipped content to bake into, and a textured quad to bake.
class BakeTest : public ::testing::Test {
protected:
  // A failed ASSERT here keeps the test body from running on a half-made fixture.
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    fs::create_directories(content());
    // The bake writes its record below Resources, so it gets a copy and the shipped files stay as
    // they are.
    fs::copy(PIXELWAY_CONTENT_DIR "/Resources", content() / "Resources", fs::copy_options::recursive);
    // Two texels, red on the left and blue on the right. Their centres lie at u = 0.25 and 0.75,
    // the coordinates WriteQuad gives the corners.
    ASSERT_TRUE(engine::test::WritePng(dir_.path() / "paint.png", 2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}}));
    WriteQuad("paint.png");
  }

  fs::path content() const { return dir_.path() / "content"; }
  // Where the resource path "PixelModels/Quad" ends up on disk.
  fs::path record() const { return content() / "Resources/PixelModels/Quad.json"; }
  std::string model() const { return (dir_.path() / "quad.obj").string(); }

  // The material colour is yellow, unlike either texel: a bake that used it alone would show
  // yellow, and one that multiplied by it would turn the blue side black. The face has four
  // corners, so it makes two triangles.
  void WriteQuad(const std::string& texture) {
    engine::test::WriteText(dir_.path() / "quad.mtl", "newmtl Paint\nKd 1 1 0\nmap_Kd " + texture + "\n");
    engine::test::WriteText(dir_.path() / "quad.obj",
                            "mtllib quad.mtl\no Quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                            "vt 0.25 0\nvt 0.75 0\nvt 0.75 1\nvt 0.25 1\nusemtl Paint\nf 1/1 2/2 3/3 4/4\n");
  }

  // Takes the arguments by value because it appends the content folder to them.
  BakeRun Bake(std::vector<std::string> args) {
    args.push_back("--content");
    args.push_back(content().string());
    Argv argv(args, "bake");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RunBake(argv.argc(), argv.argv());
    // Reading a captured stream also ends its capture, so this must come after the run.
    BakeRun run{code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return run;
  }

  // A glTF whose one triangle list claims 9 000 000 000 corners from a buffer of 36 bytes.
  static std::string HugeGltf() {
    // Three corners of three 4-byte floats fill the 36 bytes. The claimed count does not fit in 32
    // bits, where it would wrap to 410 065 408, so the full number in the error shows that it was
    // read whole.
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
           R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
           R"("buffers":[{"byteLength":36,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],)"
           R"("bufferViews":[{"buffer":0,"byteLength":36}],)"
           R"("accessors":[{"bufferView":0,"componentType":5126,"count":9000000000,"type":"VEC3"}]})";
  }
  // One triangle's corners (at the origin) named 4 000 000 times by one-byte indices: within the
  // face limit, over the block limit.
  static std::string ManyTrianglesGlb() {
    // 4 000 000 triangles take 12 000 000 one-byte indices, which follow the 36 bytes of corners:
    // 12 000 036 bytes in all.
    const std::string json =
        R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
        R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],)"
        R"("buffers":[{"byteLength":12000036}],)"
        R"("bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12000000}],)"
        R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[0,0,0]},)"
        R"({"bufferView":1,"componentType":5121,"count":12000000,"type":"SCALAR"}]})";
    // Zero bytes serve both parts: the corners lie at the origin, and each index names corner 0.
    return Glb(json, std::string(12000036, '\0'));
  }
  // `json` (and `binary`) as a binary glTF: the 12-byte header, the JSON chunk, the binary chunk.
  static std::string Glb(std::string json, std::string binary = {}) {
    while (json.size() % 4) json += ' ';
    while (binary.size() % 4) binary += '\0';
    // Copies the number's bytes as the host holds them; glTF wants little-endian, so this relies
    // on a little-endian host.
    auto word = [](std::uint32_t n) { return std::string(reinterpret_cast<const char*>(&n), 4); };
    // Counted after the padding above, since chunk lengths must be multiples of 4. JSON of 20
    // bytes with no binary part gives 12 + 8 + 20 = 40.
    const std::size_t total = 12 + 8 + json.size() + (binary.empty() ? 0 : 8 + binary.size());
    std::string out = "glTF" + word(2) + word(static_cast<std::uint32_t>(total)) +
                      word(static_cast<std::uint32_t>(json.size())) + "JSON" + json;
    // The explicit length keeps the zero byte that ends the chunk name; a plain literal would stop
    // before it.
    if (!binary.empty()) out += word(static_cast<std::uint32_t>(binary.size())) + std::string("BIN\0", 4) + binary;
    return out;
  }

  // With exceptions off, malformed text gives a discarded value that a test can check.
  nlohmann::json Record() const { return nlohmann::json::parse(engine::test::ReadAll(record()), nullptr, false); }

  engine::test::TempDir dir_;
};

TEST_F(BakeTest, ABakeRecordsOneLevelPrintsTheSummaryAndAReportLine) {
  const BakeRun run = Bake({model(), "PixelModels/Quad"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("优化前碎片总数量"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("blocks, 0 hidden cubes"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\r'), std::string::npos) << "no progress line when the output is not a terminal";
  const nlohmann::json stored = Record();
  ASSERT_FALSE(stored.is_discarded());
  EXPECT_EQ(stored["type"], "PixelModel");
  ASSERT_EQ(stored["datas"].size(), 1u);
  const nlohmann::json& level = stored["datas"][0];
  ASSERT_EQ(level["positions"].size(), level["colors"].size());
  ASSERT_GT(level["positions"].size(), 4u);
  // Highest first, and coloured from the texture at each corner's texture coordinate (the texel
  // centres): the left side red, the right side blue.
  EXPECT_EQ(level["positions"][0][1], 1.0);
  // Only the blocks exactly on the quad's corners have a known colour here; those between them are
  // passed over.
  int corners = 0;
  for (std::size_t i = 0; i < level["positions"].size(); ++i) {
    const double x = level["positions"][i][0], y = level["positions"][i][1];
    if ((x != 0.0 && x != 1.0) || (y != 0.0 && y != 1.0)) continue;
    ++corners;
    EXPECT_EQ(level["colors"][i], x == 0.0 ? nlohmann::json({1, 0, 0, 1}) : nlohmann::json({0, 0, 1, 1})) << i;
  }
  // The two triangles share two corners, so six here would mean that shared blocks were kept
  // twice.
  EXPECT_EQ(corners, 4);

  // The record reads back as the part model it describes.
  {
    // The runtime lives only inside this block and is gone before the next bakes run.
    engine::RuntimeOptions options;
    options.contentDir = content();
    options.storeSettings = false;
    RegisterGameClasses();
    engine::Runtime runtime(options);
    const PixelModel* model = engine::Resources::Load<PixelModel>("PixelModels/Quad");
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->datas.size(), 1u);
    EXPECT_EQ(model->datas[0].Count(), static_cast<int>(level["positions"].size()));
    EXPECT_EQ(model->datas[0].Colors()[0], engine::Color(level["colors"][0][0], level["colors"][0][1],
                                                         level["colors"][0][2], level["colors"][0][3]));
  }

  // A second bake adds a level; --level replaces one.
  ASSERT_EQ(Bake({model(), "PixelModels/Quad"}).code, 0);
  // With no --level the bake appends, so the count goes from 1 to 2; the bake with --level 0 below
  // must leave it at 2.
  EXPECT_EQ(Record()["datas"].size(), 2u);
  ASSERT_EQ(Bake({model(), "PixelModels/Quad", "--level", "0"}).code, 0);
  EXPECT_EQ(Record()["datas"].size(), 2u);
  // No temporary file may stay beside the finished record.
  EXPECT_FALSE(fs::exists(record().string() + ".tmp"));
}

TEST_F(BakeTest, BadInputIsOneErrorLineExitCode2AndLeavesTheRecordAsItWas) {
  // A good record has to exist first, or there would be nothing to compare after each failure. It
  // holds one level, which puts --level 3 out of range.
  ASSERT_EQ(Bake({model(), "PixelModels/Quad"}).code, 0);
  const std::string before = engine::test::ReadAll(record());
  // `named` is text the error line must contain, and `prepare` writes the files of the case just
  // before its bake.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* named;
    std::function<void()> prepare;
  };
  // The cases share one folder and run in order. The texture case points the quad at a broken
  // picture, and the level case after it restores paint.png, which the config cases then rely on;
  // keep that order when adding cases.
  const std::vector<Case> cases = {
      {"missing model", {(dir_.path() / "none.obj").string(), "PixelModels/Quad"}, "none.obj", [] {}},
      {"malformed model",
       {(dir_.path() / "bad.gltf").string(), "PixelModels/Quad"},
       "bad.gltf",
       [this] { engine::test::WriteText(dir_.path() / "bad.gltf", "{\"asset\": ["); }},
      {"unreadable texture",
       {model(), "PixelModels/Quad"},
       "broken.png",
       [this] {
         // The file exists but holds no picture, so the failure comes from decoding and not from a
         // missing file.
         engine::test::WriteText(dir_.path() / "broken.png", "no image");
         WriteQuad("broken.png");
       }},
      {"level out of range",
       {model(), "PixelModels/Quad", "--level", "3"},
       "--level 3",
       [this] { WriteQuad("paint.png"); }},
      {"missing config", {model(), "PixelModels/Quad", "--config", "Rule/None"}, "Rule/None.json", [] {}},
      {"malformed config",
       {model(), "PixelModels/Quad", "--config", "Rule/Bad"},
       "Bad.json",
       [this] {
         engine::test::WriteText(content() / "Resources/Rule/Bad.json", "{\"type\": \"PixelCreatorConfig\",");
       }},
      // A header that asks for 3.5 trillion vertices in a few hundred bytes.
      {"model kind not named",
       {(dir_.path() / "huge.off").string(), "PixelModels/Quad"},
       "(.obj, .gltf, .glb)",
       [this] { engine::test::WriteText(dir_.path() / "huge.off", "OFF\n3500000000000 1 0\n0 0 0\n"); }},
      {"glTF asking for too many vertices",
       {(dir_.path() / "huge.gltf").string(), "PixelModels/Quad"},
       "model asks for 9 000 000 000 vertices; the limit is 50 000 000",
       [this] { engine::test::WriteText(dir_.path() / "huge.gltf", HugeGltf()); }},
      {"glb asking for too many vertices",
       {(dir_.path() / "huge.glb").string(), "PixelModels/Quad"},
       "model asks for 9 000 000 000 vertices",
       [this] { engine::test::WriteText(dir_.path() / "huge.glb", Glb(HugeGltf())); }},
      {"model asking for too many blocks",
       {(dir_.path() / "many.glb").string(), "PixelModels/Quad"},
       "model asks for 12 000 000 blocks; the limit is 10 000 000",
       [this] { engine::test::WriteText(dir_.path() / "many.glb", ManyTrianglesGlb()); }},
      {"model with no meshes",
       {(dir_.path() / "empty.gltf").string(), "PixelModels/Quad"},
       "not a readable model: it holds no meshes",
       [this] {
         // Well-formed glTF whose only node has no mesh, so it parses and is refused for its
         // content.
         engine::test::WriteText(
             dir_.path() / "empty.gltf",
             R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"name":"n"}],"scene":0})");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    const BakeRun run = Bake(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    // One newline means one error line, with no further messages from the model or picture
    // readers.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The whole text is compared, so even a rewrite with equal values but other formatting would
    // fail.
    EXPECT_EQ(engine::test::ReadAll(record()), before);
  }
}

TEST_F(BakeTest, ARecordPathOutsideResourcesIsRefusedAndNothingIsWritten) {
  // Four ways out: climbing at the start, climbing after a valid folder, an absolute path and an
  // empty one.
  for (const std::string& output : {std::string("../Escaped"), std::string("PixelModels/../../Escaped"),
                                    (dir_.path() / "Escaped").string(), std::string()}) {
    SCOPED_TRACE(output);
    const BakeRun run = Bake({model(), output});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("must be a resource path below Resources/"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // Both climbing paths would land here; the next two checks cover the absolute and the empty
  // path.
  EXPECT_FALSE(fs::exists(content() / "Escaped.json"));
  EXPECT_FALSE(fs::exists(dir_.path() / "Escaped.json"));
  EXPECT_FALSE(fs::exists(content() / "Resources/.json"));
}

TEST_F(BakeTest, TexturesNamedWithBackslashesAreFoundAndAMissingOneIsOneLine) {
  fs::create_directories(dir_.path() / "tex");
  ASSERT_TRUE(engine::test::WritePng(dir_.path() / "tex" / "paint.png", 2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}}));
  // The material file gets single backslashes, which a POSIX system does not treat as separators,
  // so the bake has to convert them.
  WriteQuad(".\\tex\\paint.png");
  const BakeRun found = Bake({model(), "PixelModels/Quad"});
  EXPECT_EQ(found.code, 0) << found.err;
  // Success must also be silent: a warning about the texture would show here.
  EXPECT_EQ(found.err, "");
  const nlohmann::json stored = Record();
  const nlohmann::json& colors = stored["datas"][0]["colors"];
  EXPECT_TRUE(std::count(colors.begin(), colors.end(), nlohmann::json({1, 0, 0, 1})) > 0)
      << "the texture's red was read: " << colors;

  WriteQuad(".\\tex\\missing.jpg");
  const BakeRun missing = Bake({model(), "PixelModels/Quad"});
  EXPECT_EQ(missing.code, 2);
  // The file's own name must appear, so that the user can tell which texture is absent.
  EXPECT_NE(missing.err.find("missing.jpg"), std::string::npos) << missing.err;
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
}

TEST_F(BakeTest, ADamagedRecordIsNotOverwritten) {
  fs::create_directories(record().parent_path());
  // Text cut off in the middle of the list, as an interrupted write might leave it. Starting a new
  // record over it would lose the levels it held.
  engine::test::WriteText(record(), "{\"type\": \"PixelModel\", \"datas\": [");
  const BakeRun run = Bake({model(), "PixelModels/Quad"});
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("Quad.json"), std::string::npos) << run.err;
  EXPECT_EQ(engine::test::ReadAll(record()), "{\"type\": \"PixelModel\", \"datas\": [");
}

// The Bake helper is not used here: its capture sends stdout to a file, and the progress line
// appears only on a terminal. A pseudo-terminal takes the place of stdout instead.
TEST_F(BakeTest, OnATerminalTheProgressIsOneLineRewrittenInPlace) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  // Text buffered earlier must go to the real stdout before the descriptor is swapped.
  std::fflush(stdout);
  const int saved = dup(fileno(stdout));
  dup2(slave, fileno(stdout));
  Argv argv({model(), "PixelModels/Quad", "--content", content().string()}, "bake");
  const int code = RunBake(argv.argc(), argv.argv());
  // Flushed while stdout is still the terminal; otherwise the rest of the bake's output would go
  // to the restored stdout and be missing below.
  std::fflush(stdout);
  dup2(saved, fileno(stdout));
  close(saved);
  close(slave);
  std::string out;
  char buffer[4096];
  // Without this the read could wait for more output after the last byte. The terminal is read
  // only once the bake has returned, so its output must fit the terminal's buffer.
  fcntl(master, F_SETFL, O_NONBLOCK);
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(master);
  EXPECT_EQ(code, 0);
  // The carriage return goes back to the line's start and the escape sequence erases to its end,
  // so each step overwrites the last. The total of 2 is the quad's two triangles.
  EXPECT_NE(out.find("\r\033[Kbake: triangles 2/2"), std::string::npos) << out;
  EXPECT_NE(out.find("\r\033[Kbake: thinning 2/2"), std::string::npos) << out;
  // The line is cleared before any log line: the summary starts on a clean line.
  const std::size_t last = out.rfind("bake: thinning 2/2"), summary = out.find("优化前碎片总数量");
  ASSERT_NE(summary, std::string::npos) << out;
  // Also fails when the progress text was not found, and keeps the length in the next line from
  // wrapping below zero.
  ASSERT_LT(last, summary);
  // The searched part starts after the last progress line's own clearing sequence, so the one
  // found must be a later one.
  EXPECT_NE(out.substr(last, summary - last).find("\r\033[K"), std::string::npos) << out;
}

TEST_F(BakeTest, HelpAndBadFlags) {
  Argv help({"--help"}, "bake");
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunBake(help.argc(), help.argv()), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  for (const char* flag : {"--level", "--human", "--content", "--config"}) EXPECT_NE(out.find(flag), std::string::npos);
  // Bake still adds --content, so the record path is the one thing left out.
  EXPECT_EQ(Bake({model()}).code, 2) << "the record path is required";
  // A negative level is refused with the same exit code as one past the end.
  EXPECT_EQ(Bake({model(), "PixelModels/Quad", "--level", "-1"}).code, 2);
}

}  // namespace
