#pragma once

namespace redoubt {

// Places in the director's list of item templates, which is in another order than ItemType.
inline constexpr int kFreezeItem = 0;
inline constexpr int kLevelItem = 1;
inline constexpr int kMineItem = 3;
inline constexpr int kFireBulletsItem = 4;
inline constexpr int kAllyItem = 5;
inline constexpr int kShieldItem = 7;
inline constexpr int kFastBulletsItem = 13;
inline constexpr int kCrescentItem = 15;

}  // namespace redoubt
