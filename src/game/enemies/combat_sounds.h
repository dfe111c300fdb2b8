/*
 * Names the clips for enemy shots, survived hits and kills, for use with PlaySound.
 */
#pragma once

#include <string_view>

namespace redoubt::combat_sounds {

inline constexpr std::string_view kEnemyShot = "敌人开火瞬间";
inline constexpr std::string_view kSurvivedHit = "命中敌人没打死的时候";
inline constexpr std::string_view kKill = "敌人死亡声音更大的爆炸音效";

}  // namespace redoubt::combat_sounds
