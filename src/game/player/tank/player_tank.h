#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/battle/hazards/grass_data.h"
#include "game/battle/hazards/mine_lists.h"
#include "game/battle/mover.h"
#include "game/framework/directions.h"

namespace redoubt {

class MainTankAData;

// The player's tank as it drives, looks and fires. Its definitions are split by job, over the
// files named below.
class PlayerMoveAndFire final : public TankMover, public MineLists {
 public:
  enum class State { Stop, FastUp, FastDown, FastLeft, FastRight, Fire };
  // One sprite object for level 0, and one for the levels above.
  using SpriteSets = std::array<Ref<Object>, 2>;

  static constexpr float attWidth = 110;  // Of the front box, facing up or down.

  std::array<std::string, 3> mBulletName;  // By level.
  std::string mFireBulletName;
  State mState = State::Stop;      // Wanted in this step.
  State mLastState = State::Stop;  // Last shown.
  float mSpeed = 700;
  float mMoveAudioTime = 1.7F;
  float mMoveAudioInterval = 2.1F;
  float mAttTime = 0;  // The clock of the fire sequence.
  float mBarrageTime = 0;
  float mYueyaTime = 0;
  float mPlaySpeed = 1;                 // Of the fire sequence.
  float mAttInterval = 0.15F;           // When in the sequence the bullet leaves.
  float mAttAnimationInterval = 0.35F;  // When the sequence ends.
  bool mIsInvisible = false;            // Hidden in grass.
  bool mCanMove = true;                 // Neither paralysed nor wrecked.
  Ref<Object> mNowSprite;
  size_t shapIndex = 0;
  SpriteSets mMoveFront, mMoveSide, mMoveBack, mFireFront, mFireSide, mFireBack;
  Ref<Object> mAtt;  // The front box.
  Ref<Object> mDust;
  Ref<Object> muzzleFlash;
  bool bClickFire = false;  // A fire sequence is running.
  MoveDir iMoveDir = MoveDir::Stop;
  float shanWudi = 0;  // How long it goes on blinking.
  float alph = 1;
  float shakeFps = 45;
  float fps = 45;
  float frameTime = 0;
  double lastfireTime = -1;  // The real time of the last accepted fire request.

  // player_tank.cpp
  void ResetData();
  void ResetPos(Vec3 position);
  void SetFireSpeed();
  // Blinks for a while, to show that it was hit or revived.
  void StartWudiTexiao(float seconds);
  // Paralysis.
  Routine StopMove();

  // tank_movement.cpp: one physics step.
  void MoveAndFire();
  void JudgeDontMove(const FixedList& dontmovething, const std::vector<GrassData>& grass);
  void Move() override { MoveAndFire(); }
  void JudgeDontMove(const FixedList& dontmovething) override;
  void JudgeMove(const MoverList& movething) override;
  float speed() const override { return mSpeed; }
  void SetPos() override;

  // tank_sprites.cpp
  void JudgeState();
  void ChangeShap(size_t index);
  // Where the shown sprite looks; nowhere if it is none of the tank's.
  std::optional<DirCode> Facing() const;

  // tank_weapons.cpp
  void OnFire();
  // Forgets a shot that was asked for and has not left yet.
  void CancelFire();
  void CreateBullet();
  // The timers of the barrage and the crescent.
  void CreateBarrage();
  void CreatYueyaBullet();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void Blink();

  void Drive();
  void KeepInsideField();
  bool IsEscapingBoss(const Mover& other) const;

  void ShowDriving(DirCode dir);
  void ShowFiring();
  void ShowSprite(Object& sprite, DirCode facing);

  void AdvanceFireSequence();
  void FlashMuzzle(DirCode facing);
  void FireBarrage();

  Ref<MainTankAData> record_;
};

}  // namespace redoubt
