#include <gmock/gmock.h>

#include "game/ui/menu_test.h"
#include "playtest/staging.h"

namespace redoubt {
namespace {

class SaveNotice : public MenuTest {
 protected:
  static bool IsShown() { return Driver::IsShown("SaveNotice/Banner"); }
  static std::string Said() {
    return Concat(TextOf("SaveNotice/Banner/Title"), " / ", TextOf("SaveNotice/Banner/Folder"),
                  " / ", TextOf("SaveNotice/Banner/Reason"));
  }
  std::string OnDisk() { return game.saves().text.value_or(""); }
};

// As on a full disk: the talent is bought and shows, the disk keeps what it had, and the player is
// told so in their language until a later change gets through.
TEST_F(SaveNotice, SaysSoWhileATalentBoughtIsNotKeptAndGoesOnceItIs) {
  player().MoneyUp(1000);
  OpenMenu();
  EXPECT_FALSE(IsShown());
  const std::string kept = OnDisk();
  game.saves().full = true;
  Tap("TalentBtn");
  Tap("LevelUp");
  game.Run(3.5);
  EXPECT_EQ(player().Money, 800);
  EXPECT_EQ(OnDisk(), kept);
  ASSERT_TRUE(IsShown());
  EXPECT_EQ(Said(), "Your progress can't be saved / /saves / The disk is full");
  player().mLanguage = LanguageId::German;
  game.Frame();
  EXPECT_EQ(Said(), "Fortschritt wird nicht gespeichert / /saves / Der Datenträger ist voll");

  game.saves().full = false;
  game.TapKey(Key::Back);
  game.Run(kPopSeconds);
  EXPECT_TRUE(IsShown());  // Nothing has changed since, so nothing was tried.
  Tap("SettingsBtn");
  Tap("Settings/Window/Sound");
  EXPECT_FALSE(IsShown());
  EXPECT_THAT(OnDisk(), testing::HasSubstr("\"money\": 800\n"));
  EXPECT_THAT(OnDisk(), testing::HasSubstr(R"("TalentLevel": ")"));
}

// Over the logo, both start screens, the guide and the battle, and its pause panel.
TEST_F(SaveNotice, ShowsOverEveryScene) {
  game.saves().full = true;
  player().MoneyUp(1);
  for (const char* scene : {"LogoScene", "StartScene1", "StartScene3", "GuildScene"}) {
    game.Open(scene);
    game.Run(0.5);
    EXPECT_TRUE(IsShown()) << scene;
  }
  StartBattle(game);
  EXPECT_TRUE(IsShown());
  game.TapKey(Key::P);
  game.Run(kPopSeconds);
  EXPECT_TRUE(Driver::IsShown("PausePanel"));
  EXPECT_TRUE(IsShown());
}

}  // namespace
}  // namespace redoubt
