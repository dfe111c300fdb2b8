/*
 * Plays sounds and music with the sound setting on and then off, and checks what reaches the
 * headless platform.
 */
#include "game/data/player_data.h"
#include "game/framework/audio_manager.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using AudioTest = GameTest;

TEST_F(AudioTest, TheSoundSettingSilencesBothButKeepsTheTrackSet) {
  EXPECT_NE(PlaySound("logo"), nullptr);
  EXPECT_EQ(PlaySound("no such clip"), nullptr);
  PlayMusic("主界面背景音乐");
  EXPECT_EQ(game.platform().loopingSound(), "Audio/主界面背景音乐");

  PlayerData::Instance().SetEffect(false);
  EXPECT_EQ(PlaySound("logo"), nullptr);
  PlayMusic("bgm_boss2");
  EXPECT_EQ(game.TimesPlayed("logo"), 1);
  EXPECT_EQ(game.platform().loopingSound(), "");

  // The track was stored while the sound was off: playing the source directly loops bgm_boss2, not
  // the earlier music.
  QV_AudioManager::Instance().mAudioSource->Play();
  EXPECT_EQ(game.platform().loopingSound(), "Audio/bgm_boss2");
}

}  // namespace
}  // namespace redoubt
