#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace redoubt {

// What the objects of a battle tell each other apart by when they meet.
enum class Tag : uint8_t {
  None,
  Player,
  Friendly,
  Amy,
  Boss,
  Battery,
  Obstacle,
  Drum,
  Base,
  Grass,
  LooseGrass,  // "grass": a tuft outside the pools, which fire destroys.
  PlayerBullet,
  AmyBullet,
  DanMuBullet,
  PlayerBeAtt,
  AmyBeAtt,
  FriendlyBeAtt,
  BatteryBeAtt,
  DrumBeAtt,
  Stabball,
  CiBall,
  MineBoom,
  MineFlame,
  MineBeAtt,
  ElectroTornado,
  Daodan,
  Ability,
};

// How templates spell the tags, in the order above.
inline constexpr auto kTagNames = std::to_array<std::string_view>(
    {"",         "Player",        "Friendly",     "Amy",         "Boss",
     "Battery",  "Obstacle",      "Drum",         "Base",        "Grass",
     "grass",    "PlayerBullet",  "AmyBullet",    "DanMuBullet", "PlayerBeAtt",
     "AmyBeAtt", "FriendlyBeAtt", "BatteryBeAtt", "DrumBeAtt",   "Stabball",
     "CiBall",   "MineBoom",      "MineFlame",    "MineBeAtt",   "ElectroTornado",
     "Daodan",   "Ability"});
static_assert(kTagNames.size() == static_cast<size_t>(Tag::Ability) + 1);

}  // namespace redoubt
