/*
 * Converts one model file into pixel cubes and stores them as one level of a part-model record.
 * RunBake reads the arguments, attaches the log sinks and starts the engine, then hands over to
 * Bake. Bake checks the settings, the existing record and the model before the slow conversion,
 * and touches the record file only in its last step. Failures travel through the log: loaders
 * report there, and a counting sink lets Bake tell a reported fault from a silent null.
 */
#include "app/Bake.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/OptionChecks.h"
#include "app/PartModelWriter.h"
#include "app/ResourcePath.h"
#include "app/ProgressLine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ModelFile.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/ModelImporter.h"
#include "game/core/Extend.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelCreator.h"
#include "game/pixels/PixelCreatorConfig.h"
#include "game/pixels/PixelModel.h"
#include "game/registry/GameClasses.h"

namespace fs = std::filesystem;

namespace {

// Blocks one bake may make: each is an object of its own while the model is converted.
constexpr std::uint64_t kBlockLimit = 10'000'000;

struct BakeOptions {
  std::string model;
  std::string output;
  int level = -1;  // -1: a new level after the last
  bool human = false;
  std::string contentDir;
  std::string config = "Rule/PixelCreatorConfig";
};

// Loaders describe their faults in the log, so Bake reads this count after a load to learn whether
// something was already reported. Errors logged through Fail raise it too.
class ErrorCounter : public engine::LogSink {
public:
  void Write(engine::LogLevel level, std::string_view) override { errors += level == engine::LogLevel::Error; }
  int errors = 0;
};

void Fail(const std::string& message) { engine::Log::Error("pixelway bake: " + message); }

// A single NaN or infinite component rejects the whole level; an empty level passes, so the caller
// tests for that separately.
bool Finite(const PixelPieceData& level) {
  for (const engine::Vec3& p : level.positions)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  for (const engine::Color& c : level.colors)
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) return false;
  return true;
}

// Returns 2 for input it refuses, 1 when writing the record fails and 0 on success. The counter
// must already be attached as a log sink, since several checks rely on it.
int Bake(const BakeOptions& options, const ErrorCounter& counter, ProgressLine& progress) {
  const auto started = std::chrono::steady_clock::now();
  if (!IsResourcePath(options.output)) {
    Fail("\"" + options.output + "\": the part-model record must be a resource path below Resources/");
    return 2;
  }
  PixelCreatorConfig* config = Extend::Load<PixelCreatorConfig>(options.config);
  const fs::path configFile = engine::Resources::ResourcesFolder() / (options.config + ".json");
  // A null with no logged error means nobody has told the user yet, so the message is given here;
  // otherwise a second one would only repeat the fault.
  if (!config) {
    if (counter.errors == 0) Fail(configFile.string() + ": no such settings record");
    return 2;
  }
  config->OnValidate();
  const PixelCreator* creatorTemplate = config->creator.get();
  // Catches errors logged while loading or validating even though a settings object came back.
  if (counter.errors > 0) return 2;
  if (!creatorTemplate || !creatorTemplate->piece.get()) {
    Fail(configFile.string() + ": \"creator\" names no PixelCreator template with a block (\"piece\")");
    return 2;
  }

  const fs::path recordFile = engine::Resources::ResourcesFolder() / (options.output + ".json");
  std::vector<PixelPieceData> levels;
  std::error_code ec;
  if (fs::exists(recordFile, ec)) {
    const PixelModel* existing = engine::Resources::Load<PixelModel>(options.output);
    if (!existing || counter.errors > 0) {
      if (counter.errors == 0) Fail(recordFile.string() + ": not a part-model record");
      return 2;
    }
    // The record is written back whole, levels that this bake does not replace included, so a
    // damaged one is refused instead of being carried over.
    if (const std::string fault = PixelModel::Fault(existing->datas); !fault.empty()) {
      Fail(recordFile.string() + ": damaged part model (" + fault + ")");
      return 2;
    }
    // The edit is made on a copy; the loaded resource stays as it was read.
    levels = existing->datas;
  }
  // A level may be replaced or added directly after the last, never leaving a gap: with 3 levels,
  // 0 to 2 replace, 3 appends and 4 is refused. The size is cast to int because -1 compared as
  // unsigned would look huge.
  if (options.level > static_cast<int>(levels.size())) {
    Fail(fmt::format("--level {0}: {1} has {2} levels; a new level is {2}", options.level, recordFile.string(),
                     levels.size()));
    return 2;
  }

  const engine::GameObject* source = engine::ModelImporter::LoadFile(options.model);
  if (!source || counter.errors > 0) return 2;  // the importer named the file and the fault

  engine::GameObject* model = engine::Instantiate(source);
  PixelCreator* creator = engine::Instantiate(creatorTemplate);
  creator->transform()->SetPositionAndRotation(engine::kVecZero, engine::kQuatIdentity);
  creator->CopySettings(*config);
  creator->prefab = model->transform();
  creator->onProgress = [&](std::string_view stage, long done, long total) {
    progress.Show(fmt::format("bake: {} {}/{}", stage, done, total));
  };
  // The estimate is three blocks per triangle, made before any are created. 3,333,333 triangles
  // give 9,999,999 and stay under the limit; one more gives 10,000,002. Widening to 64 bits before
  // multiplying keeps a large count from overflowing.
  const std::string over =
      engine::OverModelLimit("blocks", 3 * static_cast<std::uint64_t>(creator->Triangles(options.human)), kBlockLimit);
  if (!over.empty()) {
    Fail(options.model + ": " + over);
    return 2;
  }
  if (options.human) creator->Create3DPixel_Human();
  else creator->Create3DPixel();
  progress.Done();

  auto* tag = creator->gameObject()->AddComponent<PieceTag>();
  // Emptied first so that the entry taken from the back below is the one saved from this
  // conversion.
  tag->datas.clear();
  tag->SavePiecePositions();
  PixelPieceData baked = std::move(tag->datas.back());
  if (baked.Count() == 0) {
    Fail(options.model + ": no " + (options.human ? "skinned" : "static") + " mesh with triangles to convert" +
         (options.human ? "" : " (skinned models take --human)"));
    return 2;
  }
  if (!Finite(baked)) {
    Fail(options.model + ": the model has positions or colours that are not finite numbers");
    return 2;
  }
  // Counts the inactive cubes directly under each piece; the number is used just for the closing
  // log line.
  int hidden = 0;
  for (const PixelPiece* piece : creator->GetComponentsInChildren<PixelPiece>())
    for (const engine::Transform* cube : piece->transform()->children()) hidden += !cube->gameObject()->activeSelf();

  const int level = options.level < 0 ? static_cast<int>(levels.size()) : options.level;
  // Read before the move below, which may leave the baked data empty.
  const int blocks = baked.Count();
  // The default level has been resolved to the size by now, so with 3 levels both no option and
  // --level 3 arrive here as 3 and append.
  if (level == static_cast<int>(levels.size())) levels.push_back(std::move(baked));
  else levels[static_cast<std::size_t>(level)] = std::move(baked);
  std::string error;
  if (!WritePartModel(recordFile, levels, error)) {
    Fail(error);
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  engine::Log::Info(fmt::format("pixelway bake: {0} blocks, {1} hidden cubes, {2:.2f} s -> {3} level {4}", blocks,
                                hidden, seconds, recordFile.string(), level));
  return 0;
}

}  // namespace

// Parsing finishes before any sink or engine exists, so help and argument errors go straight to
// the standard streams.
int RunBake(int argc, char** argv) {
  BakeOptions options;
  CLI::App app{
      "pixelway bake: converts a textured model into pixel cubes and records them as one level of a "
      "part model (Resources/OUTPUT.json under the content folder)."};
  app.name("pixelway bake");
  app.add_option("model", options.model, "Model file to convert (.obj with .mtl, .gltf, .glb)")->required();
  app.add_option("output", options.output, "Part-model record's resource path, e.g. PixelModels/Car")->required();
  app.add_option("--level", options.level, "Level to write, from 0 (default: a new level after the last)")
      ->check(AtLeast(0));
  app.add_flag("--human", options.human, "Convert the skinned meshes in their bind pose instead of the static ones");
  app.add_option("--content", options.contentDir, "Content folder (default: the shipped content)");
  app.add_option("--config", options.config, "Conversion settings record (default: Rule/PixelCreatorConfig)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // The help request is itself a kind of ParseError in CLI11, so its handler has to come first
    // or asking for help would exit with 2.
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "pixelway bake: " << e.what() << "\n\n" << app.help();
    return 2;
  }

  // Shared pointers are kept here because Bake uses two of the sinks directly and all three are
  // needed again for removal.
  auto progress = std::make_shared<ProgressLine>();
  auto counter = std::make_shared<ErrorCounter>();
  auto terminal = std::make_shared<engine::TerminalSink>();
  engine::Log::AddSink(progress);
  engine::Log::AddSink(terminal);
  engine::Log::AddSink(counter);
  RegisterGameClasses();
  int code = 0;
  {
    // The inner block destroys the runtime before the sinks are removed, so anything logged during
    // shutdown still reaches them.
    engine::RuntimeOptions ro;
    ro.contentDir = options.contentDir.empty() ? PIXELWAY_CONTENT_DIR : options.contentDir;
    ro.storeSettings = false;
    engine::Runtime runtime(ro);
    code = Bake(options, *counter, *progress);
  }
  engine::Log::RemoveSink(counter);
  engine::Log::RemoveSink(terminal);
  engine::Log::RemoveSink(progress);
  return code;
}
