// What each attacker does to each kind of block.

#include <array>
#include <optional>

#include "engine/contact/trigger.h"
#include "game/battle/block.h"
#include "game/data/player_data.h"
#include "game/enemies/combat_sounds.h"
#include "game/enemies/enemy_bullet_data.h"
#include "game/enemies/shots/clearing_blast.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"
#include "game/framework/tags.h"
#include "game/player/bullets/player_bullet_data.h"
#include "game/player/bullets/straight_bullets.h"
#include "game/player/tank/player_tank_data.h"

namespace redoubt {
namespace {

// The columns of the hit table.
enum class Attacker {
  Shell,      // The player's own: normal, fire or a fragment.
  Weak,       // The barrage and the rotating bullet.
  Helper,     // Any other bullet of the player's side.
  Shot,       // An ordinary enemy shot.
  BrickShot,  // One that breaks bricks.
  StoneShot,  // One that breaks stone.
  OddShot,    // Any other enemy shot.
  Storm,
  Mine,
  Boss,
  Ball,
  Flail,
  Count,
};

enum class Effect {
  None,
  Half,    // Takes half a hit point.
  One,     // Takes one.
  Damage,  // Takes the shot's damage.
  Strong,  // The same, but only if that reaches the block's threshold.
  Break,
  Coin,   // Uses up a hit and pays a coin.
  Spill,  // Breaks it and pays for all hits that were left.
  Knock,  // Uses up a hit.
};

constexpr auto kHitTable = [] {
  using enum Effect;
  using Row = std::array<Effect, static_cast<size_t>(Attacker::Count)>;
  // clang-format off
  return std::array{
  //    Shell   Weak    Helper  Shot    Brick  Stone   Odd     Storm  Mine   Boss   Ball   Flail
    Row{Damage, Half,   Damage, One,    Break, One,    One,    Break, Break, Break, Break, Break},  // Brick
    Row{Coin,   Coin,   Coin,   Coin,   Spill, Coin,   Coin,   Coin,  Spill, Spill, Spill, Break},  // CoinBrick
    Row{Strong, Half,   Strong, None,   None,  Break,  None,   None,  None,  Break, Break, Break},  // Stone
    Row{Strong, Strong, Strong, None,   None,  None,   None,   None,  None,  Break, Break, Break},  // Iron
    Row{One,    One,    One,    One,    None,  None,   None,   None,  None,  None,  Break, None},   // SpikedBall
    Row{One,    One,    One,    One,    Break, One,    One,    Break, Break, Break, Break, None},   // MineBrick
    Row{One,    One,    One,    One,    Break, One,    One,    Break, Break, Break, Break, None},   // AbilityBrick
    Row{One,    None,   None,   Strong, None,  Strong, Strong, Break, Break, Break, Break, Break},  // BaseWall
    Row{Knock,  None,   Knock,  None,   None,  None,   None,   None,  None,  None,  None,  None},   // PropBox
  };
  // clang-format on
}();

struct Hit {
  Attacker attacker;
  float damage = 0;
};

Hit HitOf(const PlayerBulletData& bullet) {
  if (IsShell(bullet.mType)) return {Attacker::Shell, bullet.mDamage};
  return {bullet.mType == PlayerBulletType::Weak ? Attacker::Weak : Attacker::Helper,
          bullet.mDamage};
}

Hit HitOf(const AmyBulletData& shot) {
  switch (shot.mType) {
    case AmyBulletType::Normal:
    case AmyBulletType::Normal1:
      return {Attacker::Shot, shot.mDamage};
    case AmyBulletType::BreakBrick:
      return {Attacker::BrickShot, shot.mDamage};
    case AmyBulletType::BreakStone:
      return {Attacker::StoneShot, shot.mDamage};
    default:
      return {Attacker::OddShot, shot.mDamage};
  }
}

std::optional<Hit> HitOf(const Trigger& other) {
  switch (other.tag()) {
    case Tag::PlayerBullet:
      return HitOf(other.Require<PlayerBulletData>());
    case Tag::AmyBullet:
      return HitOf(other.Require<AmyBulletData>());
    case Tag::ElectroTornado:
      return Hit{Attacker::Storm};
    case Tag::MineBoom:
    case Tag::MineFlame:
      return Hit{Attacker::Mine};
    case Tag::Boss:
      return Hit{Attacker::Boss};
    case Tag::Stabball:
      return Hit{Attacker::Ball};
    case Tag::CiBall:
      return Hit{Attacker::Flail};
    default:
      return std::nullopt;
  }
}

Effect EffectOf(Attacker attacker, ObstacleType type) {
  const auto row = static_cast<size_t>(type);
  if (row >= kHitTable.size()) return Effect::None;
  // A tank that can't hold its fire must not shoot its own base open.
  if (type == ObstacleType::BaseWall && attacker == Attacker::Shell) {
    const MainTankAData* tank = PlayerData::Instance().tankScript;
    if (tank != nullptr && tank->bAutoFire) return Effect::None;
  }
  return kHitTable[row][static_cast<size_t>(attacker)];
}

// Sends two fragments off sideways, from just in front of the block.
void SplitFireBullet(const PlayerBulletData& bullet, const Object& block) {
  constexpr float kStandOff = 100;
  struct Fragment {
    DirCode dir;
    Vec3 rotation;
  };
  using Pair = std::array<Fragment, 2>;
  constexpr Pair kAcross{{{DirCode::Left, {}}, {DirCode::Right, {0, 180, 0}}}};
  constexpr Pair kUpAndDown{{{DirCode::Down, {0, 0, -90}}, {DirCode::Up, {0, 0, 90}}}};

  const DirCode dir = bullet.Require<StraightShot>().mDir;
  Log::Warning("创建分弹 .......dir ", static_cast<int>(dir));
  for (const Fragment& fragment : IsVertical(dir) ? kAcross : kUpAndDown) {
    Object& made =
        *SpawnPooled("PlayerTanksBullet/FireBullet", block.position(), bullet.object().parent());
    made.SetRotation(fragment.rotation);
    auto& record = made.Require<PlayerBulletData>();
    record.mDamage = bullet.mDamage;
    record.mType = PlayerBulletType::Fragment;
    made.Require<NormalBullet>().Launch(block.position().xy() - Along(dir) * kStandOff,
                                        fragment.dir);
  }
}

}  // namespace

bool ObstaclesData::HurtBy(const Trigger& other) const {
  if (other.Get<AmyBossBrickBoom>() != nullptr) return true;
  if (const auto* bullet = other.Get<PlayerBulletData>()) {
    if (bullet->mType == PlayerBulletType::Piercing) return false;
  }
  const std::optional<Hit> hit = HitOf(other);
  if (!hit) return false;
  switch (EffectOf(hit->attacker, mType)) {
    case Effect::None:
      return false;
    case Effect::Strong:
      return hit->damage >= static_cast<float>(needDamage);
    default:
      return true;
  }
}

void ObstaclesData::BeAtt(Trigger& other) {
  if (const auto* bullet = other.Get<PlayerBulletData>()) {
    if (bullet->mType == PlayerBulletType::Piercing) return;
    if (bullet->mType == PlayerBulletType::Fire && tag() != Tag::Stabball) {
      SplitFireBullet(*bullet, object());
    }
  }
  const std::optional<Hit> hit = HitOf(other);
  if (!hit) return;
  switch (EffectOf(hit->attacker, mType)) {
    case Effect::None:
      break;
    case Effect::Half:
      mHp -= 0.5F;
      break;
    case Effect::One:
      mHp -= 1;
      break;
    case Effect::Damage:
      mHp -= hit->damage;
      break;
    case Effect::Strong:
      if (hit->damage >= static_cast<float>(needDamage)) mHp -= hit->damage;
      break;
    case Effect::Break:
      mHp = 0;
      break;
    case Effect::Coin:
      StartPulse();
      CreateOneCoin();
      break;
    case Effect::Spill:
      mHp = 0;
      CreateAllCoin();
      break;
    case Effect::Knock:
      StartPulse();
      PlaySound(combat_sounds::kSurvivedHit);
      break;
  }
}

}  // namespace redoubt
