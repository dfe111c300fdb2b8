
/*
 * Runs the missile attacks as timed routines that the director starts. Strike warns at the tank's
 * place, waits and drops a missile there; Impact, started through OnDaodanDown, shows the blast
 * and clears up. The lane attack draws its lanes first, then warns and fires in the same order.
 */
#include "engine/draw/animation_player.h"
#include "engine/system/random.h"
#include "game/battle/director.h"
#include "game/battle/effects/blasts.h"
#include "game/battle/hazards/lane_missile.h"
#include "game/battle/hazards/missile.h"
#include "game/framework/audio_manager.h"
#include "game/framework/object_manager.h"

namespace redoubt {

// The director's missile strikes, and the missile lanes of boss 6.
namespace {

constexpr int kMissilesPerStrike = 2;
constexpr float kWarningSeconds = 2;
constexpr Vec3 kFireballLift{0, 100, 0};
constexpr int kLanes = 6;
constexpr int kColumnsPerLane = 2;
constexpr float kLaneStartY = 2100;

void DropMissile(Vec2 target, Object* marker, Object* layer) {
  auto* missile = SpawnPooled<DaodanBulletData>("AmyTanksBullet/TankDaoDan", target, layer);
  if (missile == nullptr) return;
  // A pooled missile may have fallen before, so its box, picture and animation are set up anew
  // here.
  missile->box->SetActive(false);
  missile->pic->SetActive(true);
  // The missile carries its marker along, so that Impact can return it to the pool.
  missile->yujin = marker;
  auto& fall = missile->pic->Require<AnimationPlayer>();
  fall.speed = 1;
  fall.Restart();
}

Routine Strike(Ref<Object> tank) {
  for (int i = 0; i < kMissilesPerStrike; ++i) {
    // The target is read anew for each missile and then stays fixed through the warning. The
    // missiles drop about 2 and 4 s after the start, the second at the place where the tank was at
    // 2 s.
    const Vec2 target = tank->position().xy();
    const Ref<Object> marker = SpawnPooled("UI/Blasts/Yujin", target, tank->parent());
    co_await Seconds(kWarningSeconds);
    DropMissile(target, marker, tank->parent());
  }
}

Routine Impact(Ref<Object> missile) {
  PlaySound("导弹爆炸");
  CreateMap::instance->ShakeCamera();
  Object* fireball =
      SpawnBlast(Blast::Base, missile->position() + kFireballLift, missile->parent());
  if (fireball != nullptr) fireball->SetScale(fireball->scale() * 2);
  // The marker goes at once, but the missile is kept for another second and must not be returned
  // twice.
  if (Object* marker = missile->Require<DaodanBulletData>().yujin) ReturnToPool(*marker);
  co_await Seconds(1);
  ReturnToPool(*missile);
}

// The middles of all lanes but one. The lanes leave out the two columns farthest from the player.
std::vector<float> DrawLanes(Vec2 player_cell) {
  // Six lanes of two columns cover twelve. A player right of the middle gets lanes from column 2
  // on, others from column 0.
  const int first_column = 2 * player_cell.x > grid::kColumns ? kColumnsPerLane : 0;
  const int spared = Random::Range(0, kLanes);
  std::vector<float> middles;
  for (int lane = 0; lane < kLanes; ++lane) {
    const auto column = static_cast<float>(first_column + lane * kColumnsPerLane);
    if (lane != spared) middles.push_back(grid::CentreOf({column, 0}, {kColumnsPerLane, 1}).x);
  }
  return middles;
}

// The list is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the wait.
Routine SweepLanes(std::vector<float> middles, Ref<Object> layer) {
  std::vector<Ref<Object>> warnings;
  warnings.reserve(middles.size());
  for (const float x : middles)
    warnings.emplace_back(SpawnPooled("BossBullet/Warning6", {x, 0}, layer));
  co_await Seconds(kWarningSeconds);
  for (size_t lane = 0; lane < middles.size(); ++lane) {
    auto* missile =
        SpawnPooled<Boss6DaoDan>("BossBullet/Boss6DaoDan", {middles[lane], kLaneStartY}, layer);
    // Warnings and middles share their order, so the index pairs a missile with its own lane.
    if (missile != nullptr) missile->warning = warnings[lane];  // It takes the warning down.
  }
}

}  // namespace

void CreateMap::CreatDaodan() { Start(Strike(mPlayerTank)); }

void CreateMap::OnDaodanDown(Object& go) { Start(Impact(&go)); }

void CreateMap::CreateDaoDanSkill() {
  // The player's column is read at the start, so moving during the warning doesn't shift the
  // lanes.
  Start(SweepLanes(DrawLanes(GetGirdPos(mPlayerTank->position())), mAmyTankBG));
}

}  // namespace redoubt
