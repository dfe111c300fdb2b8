/*
 * Looks up the path and pool name of a Blast in a table and spawns the effect from that pool.
 * Given an object, it uses that object's local position and parent.
 */
#include "game/battle/effects/blasts.h"

#include <array>
#include <string_view>

#include "game/framework/object_manager.h"

namespace redoubt {

namespace {

struct Effect {
  std::string_view path;
  std::string_view pool;
};

// In the order of Blast.
constexpr auto kEffects = std::to_array<Effect>({
    {"UI/Blasts/BaseBlast", "Blast"},
    {"UI/Blasts/TankBlastA", "TankBlastA"},
    {"UI/Blasts/ObstacleBlastA", "ObstacleBlastA"},
    {"UI/Blasts/GroundBlastA", "GroundBlastA"},
    {"UI/Blasts/DrumBlastA", "DrumBlastA"},
    {"UI/Blasts/BrikBoom", "BrikBoom"},
    {"UI/Blasts/BrikBoom2", "BrikBoom2"},
    {"UI/Blasts/GrassBurning", "GrassBurning"},
    {"UI/Blasts/CoinGet", "CoinGet"},
    {"UI/Blasts/Aftershocks", "Aftershocks"},
    {"UI/Blasts/ItemTaken", "ItemTaken"},
});
// The enum value is the index, so a new kind needs its row at the same place and ItemTaken must
// stay last. This catches a missing row, but not two rows that are swapped.
static_assert(kEffects.size() == static_cast<size_t>(Blast::ItemTaken) + 1);

}  // namespace

Object* SpawnBlast(Blast kind, Vec3 position, Object* parent) {
  const Effect& effect = kEffects[static_cast<size_t>(kind)];
  return SpawnPooled(effect.path, effect.pool, position, parent);
}

Object* SpawnBlast(Blast kind, const Object& where) {
  return SpawnBlast(kind, where.position(), where.parent());
}

}  // namespace redoubt
