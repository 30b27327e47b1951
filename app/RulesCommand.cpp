/*
 * Builds the rules table from the game's own constants and prints it. RunRules checks the
 * arguments, then WriteRulesJson fills one JSON value in memory and writes it to the stream in a
 * single step at the end.
 */
#include "app/RulesCommand.h"

#include <iostream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/core/GameRules.h"
#include "game/core/Layer.h"
#include "game/gameplay/DoorType.h"
#include "game/pixels/PixelPieceTag.h"

void WriteRulesJson(std::ostream& out) {
  using nlohmann::json;
  auto number = [](auto e) { return static_cast<int>(e); };
  // Floats go out as the doubles nearest their single-precision value's shortest form, so the
  // generators read 0.02 and not 0.019999999552965164.
  auto decimal = [](float f) { return std::stod(fmt::format("{}", f)); };
  json doors = json::object();
  // A door type missing from this list is missing from the JSON; the key is the type's name and
  // the value its enum number.
  for (DoorType type : {DoorType::FireRate, DoorType::FireDistance, DoorType::MuzzleCount})
    doors[DoorTypeName(type)] = number(type);
  // nlohmann::json reads a braced list as an object only when each element is a pair led by a
  // string; one stray element would turn that level into an array.
  const json table = {
      {"reward", {{"perLevel", GameRules::Reward::perLevel}, {"base", GameRules::Reward::base}}},
      {"hitPoints",
       {{"targetPerHurtLevel", decimal(GameRules::HitPoints::targetPerHurtLevel)},
        {"targetPerPixelGunLevel", decimal(GameRules::HitPoints::targetPerPixelGunLevel)},
        {"moneyPerLevel", decimal(GameRules::HitPoints::moneyPerLevel)}}},
      {"gate",
       {{"fireRatePerPoint", decimal(GameRules::Gate::fireRatePerPoint)},
        {"fireDistancePerPoint", decimal(GameRules::Gate::fireDistancePerPoint)}}},
      {"cubes",
       {{"boxChance", GameRules::Cubes::boxChance},
        {"lossDivisor", GameRules::Cubes::lossDivisor},
        {"lossThrowForce", decimal(GameRules::Cubes::lossThrowForce)},
        {"lossRecycleSeconds", decimal(GameRules::Cubes::lossRecycleSeconds)}}},
      {"paving", {{"steps", GameRules::Paving::steps}}},
      {"layers",
       {{"UI", Layer::UI},
        {"Player", Layer::Player},
        {"AttackObject", Layer::AttackObject},
        {"Pixel", Layer::Pixel},
        {"Ground", Layer::Ground}}},
      {"pieceTags",
       {{"None", number(PixelPieceTag::None)},
        {"Car", number(PixelPieceTag::Car)},
        {"Wheel", number(PixelPieceTag::Wheel)},
        {"Gun", number(PixelPieceTag::Gun)},
        {"Other", number(PixelPieceTag::Other)}}},
      {"doorTypes", doors},
  };
  // Keys come out sorted, whatever the order above: cubes is first and reward last.
  out << table.dump(2) << '\n';
}

int RunRules(int argc, char**) {
  // The command word itself counts, so one extra argument makes argc 2.
  if (argc > 1) {
    std::cerr << "usage: pixelway rules\n";
    return 2;
  }
  WriteRulesJson(std::cout);
  return 0;
}
