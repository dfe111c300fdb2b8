// The timed skills of enemy tanks: the jump and the missile launch.

#include <algorithm>

#include "engine/draw/animation_player.h"
#include "engine/draw/sprite_view.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "game/battle/block.h"
#include "game/battle/collision_world.h"
#include "game/battle/effects/alpha_tween.h"
#include "game/battle/effects/blasts.h"
#include "game/battle/grid.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_tank_data.h"

namespace redoubt {
namespace {

constexpr double kLaunchSeconds = 1.3;
constexpr double kRiseSeconds = 0.6;
constexpr double kFallSeconds = 0.6;
constexpr int kJumpReach = 3;  // In cells.
constexpr int kLandingTries = 3;

// Takes the 7 by 7 square of cells about the centre, without the centre itself, and drops what
// lies outside the field, so there are at most 48 cells and fewer near an edge.
std::vector<Vec2> CellsAround(Vec2 centre) {
  std::vector<Vec2> cells;
  const Rect field{{0, 0}, {grid::kColumns - 1, grid::kRows - 1}};
  for (int across = -kJumpReach; across <= kJumpReach; ++across) {
    for (int up = -kJumpReach; up <= kJumpReach; ++up) {
      const Vec2 cell = centre + Vec2{static_cast<float>(across), static_cast<float>(up)};
      if (cell != centre && field.Contains(cell)) cells.push_back(cell);
    }
  }
  return cells;
}

// The top row lies higher than a tank may drive, so one that lands there is pushed down at once.
// Whatever stands in the row below would then hold it fast.
bool WouldBeWedged(const Box& landing, float highest, const FixedList& obstacles) {
  if (landing.centre.y <= highest) return false;
  const Vec2 below = landing.centre - Vec2{0, grid::kCellSize.y};
  // A box without height, as wide as the tank and one cell down: it asks only what crosses the
  // middle line of the row below.
  const Box way_down{below, {landing.size.x, 0}};
  return std::ranges::any_of(obstacles, [&](const FixedObstacle& obstacle) {
    return obstacle.tag != Tag::Stabball && way_down.Overlaps(obstacle.box);
  });
}

AlphaTween& FadeOf(Object& picture) {
  auto* fade = picture.Get<AlphaTween>();
  return fade != nullptr ? *fade : picture.Add<AlphaTween>();
}

void EndFade(const Object& picture) {
  if (auto* fade = picture.Get<AlphaTween>()) fade->bend = true;
  picture.Require<SpriteView>().color.a = 1;
}

void Play(const Object& object, std::string_view state) {
  auto& animation = object.Require<AnimationPlayer>();
  animation.speed = 1;
  animation.Play(state);
}

}  // namespace

// The clock runs only while no fire picture shows, so shooting holds the countdown without
// resetting it. Once a skill starts, isSkill stays true until EndSkill clears it.
void AmyTanksMoveAndFire::DoSkill() {
  const AmyTankType kind = tankData->tankType;
  if ((kind != AmyTankType::Jump && kind != AmyTankType::Missile) || ShowsFireSprite()) return;
  skillPassTime += Time::Delta();
  if (skillPassTime < skillTime) return;
  isSkill = true;
  skillPassTime = 0;
  Start(kind == AmyTankType::Jump ? JumpSkill() : DaodanSkill());
}

// The launch object calls the strike down itself, from its animation.
Routine AmyTanksMoveAndFire::DaodanSkill() {
  mDaodanSkill->SetActive(true);
  auto& animation = mDaodanSkill->Require<AnimationPlayer>();
  animation.speed = 1;
  animation.Restart();
  co_await Seconds(kLaunchSeconds);
  EndSkill();
}

Routine AmyTanksMoveAndFire::JumpSkill() {
  mDust->SetActive(false);
  mJumpSkill->SetActive(true);
  // Held across the wait, since mNowSprite may name another picture once a push has turned the
  // tank, and the fade has to be undone on this one.
  Object& picture = *mNowSprite;
  FadeOf(picture).Reset(true);
  Play(object(), "jump");
  co_await Seconds(kRiseSeconds);

  const std::vector<Vec2> cells = CellsAround(grid::CellAt(object().position().xy()));
  Vec2 landing;
  bool found = false;
  // FindOnePos writes landing even when it refuses the cell, so only found tells whether landing
  // may be used. After three refusals the tank stays where it is, and the skill ends without a
  // blast or a fall.
  for (int tries = 0; tries < kLandingTries && !found; ++tries) found = FindOnePos(cells, landing);

  if (picture.active()) {
    FadeOf(picture).Reset(false);
  } else {
    EndFade(picture);  // A push has turned it in mid-air; it will show this side again.
  }
  if (found) {
    SpawnBlast(Blast::Landing, landing, object().parent());
    Play(object(), "jumback");
    PlaceAt(landing);
    co_await Seconds(kFallSeconds);
  }
  EndSkill();
}

// Draws one cell and judges the tank's box there. The first fixed thing it overlaps, Stabball
// aside, settles the matter: a block is destroyed and the cell taken at once, anything else
// refuses it. The other movers count only where nothing fixed is in the way.
bool AmyTanksMoveAndFire::FindOnePos(const std::vector<Vec2>& randomPos, Vec2& position) {
  Log::Warning("FindOnePos  =====");
  if (randomPos.empty()) return false;
  const int draw = Random::FromClock().Range(0, static_cast<int>(randomPos.size()));
  const Box landing{grid::PointOf(randomPos[static_cast<size_t>(draw)]).xy(), size()};
  Log::Warning("findpos (", landing.centre.x, ", ", landing.centre.y, ")");
  position = landing.centre;

  const auto& world = MyCollider2DClass::Instance();
  if (WouldBeWedged(landing, range().y, world.mDontMoveThings)) return false;
  for (const FixedObstacle& obstacle : world.mDontMoveThings) {
    if (obstacle.tag == Tag::Stabball || !landing.Overlaps(obstacle.box)) continue;
    if (obstacle.tag != Tag::Obstacle) return false;
    obstacle.object->Require<ObstaclesData>().MyDestory();
    return true;
  }
  return std::ranges::none_of(world.mMoveThings, [&](const Mover* other) {
    // A tank that stands between two cells can overlap a neighbouring one from its old place, so
    // it leaves itself out.
    return other != nullptr && other != this && landing.Overlaps(other->box());
  });
}

void AmyTanksMoveAndFire::AbandonSkill() {
  // DoSkill starts nothing while a fire picture shows, so a jump fades one of the three moving
  // pictures. Which one is not remembered here, so all three are restored.
  for (const Object* picture : {mMoveFront, mMoveSide, mMoveBack}) EndFade(*picture);
  EndSkill();
}

void AmyTanksMoveAndFire::EndSkill() {
  mDust->SetActive(true);
  if (mJumpSkill) mJumpSkill->SetActive(false);
  if (mDaodanSkill) mDaodanSkill->SetActive(false);
  isSkill = false;
  // Zeroed again, so that the next wait runs from the end of the skill and not from its start.
  skillPassTime = 0;
}

}  // namespace redoubt
