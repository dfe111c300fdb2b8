/*
 * Changes sound, steering and language on the settings panel, and checks that each change takes
 * effect at once and is still there after a reboot.
 */
#include "engine/widgets/image.h"
#include "game/ui/menu_test.h"

namespace redoubt {
namespace {

using Settings = MenuTest;

TEST_F(Settings, SoundStopsAtOnceComesBackAndIsRemembered) {
  OpenMenu();
  Tap("SettingsBtn");
  const std::string music = game.platform().loopingSound();
  ASSERT_NE(music, "");
  Tap("Sound");
  EXPECT_EQ(game.platform().loopingSound(), "");
  // The click that mutes is itself silent, and the one that unmutes is heard.
  EXPECT_EQ(game.TimesPlayed("switch"), 0);
  Tap("Sound");
  EXPECT_EQ(game.platform().loopingSound(), music);
  EXPECT_EQ(game.TimesPlayed("switch"), 1);

  Tap("Sound");
  Tap("Control");
  Reboot();
  OpenMenu();
  Tap("SettingsBtn");
  EXPECT_EQ(Driver::Get("Sound").Require<Image>().sprite->name, "Ui/sound_off");
  EXPECT_TRUE(Driver::IsShown("Control/Swipe"));
  EXPECT_FALSE(player().mIsJoystic);
}

TEST_F(Settings, ALanguageChangesEveryLabelAtOnceAndIsRemembered) {
  OpenMenu();
  // The shop is opened once beforehand, so its labels have already been shown in English when the
  // language changes.
  for (const char* button : {"ShopBtn", "ShopBG/Window/Close", "SettingsBtn"}) Tap(button);
  game.Tap("Languages/French");
  EXPECT_EQ(TextOf("Settings/Window/Ribbon/Title"), "Réglages");
  EXPECT_EQ(TextOf("ShopBtn/Label"), "Boutique");
  for (const char* label : {"StartBtn/Label", "ChapterName"}) {
    EXPECT_TRUE(TextOf(label) != "START" && TextOf(label) != "Abandoned Base") << label;
  }
  // English, no longer chosen, must look like German, which never was.
  EXPECT_EQ(Driver::Get("English").Require<Image>().sprite,
            Driver::Get("German").Require<Image>().sprite);

  game.TapKey(Key::Back);
  Tap("ShopBtn");
  EXPECT_EQ(TextOf("SuperTank/Name"), "Char renforcé");
  EXPECT_EQ(TextOf("AutoFire/Tag/Pitch"), "Attaque automatiquement l'ennemi devant");
  Reboot();
  EXPECT_EQ(player().mLanguage, LanguageId::French);
}

}  // namespace
}  // namespace redoubt
