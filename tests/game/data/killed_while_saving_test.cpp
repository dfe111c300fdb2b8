/*
 * Kills a real game process at many points of its saving and checks that the next start finds a
 * consistent save. A forked child shops in a temporary folder while the parent counts file events
 * there and sends SIGKILL after a chosen number. The folder carries over from round to round, so
 * purchases add up until the shop is sold out and the fortune is laid down anew.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "engine/widgets/scroll_view.h"
#include "game/config/config_manager.h"
#include "game/data/player_data.h"
#include "platform/files/file_save_store.h"
#include "platform/temp_folder.h"
#include "playtest/driver.h"

namespace redoubt {
namespace {

constexpr int kFortune = 1'000'000;

// Buys what it does not own yet, and then equips and unequips for ever, so that it always saves.
[[noreturn]] void ShopUntilKilled(const std::string& folder) noexcept {
  // This runs in the forked child. Since the function is noexcept, an exception ends the process
  // here and cannot unwind into the child's copy of the test runner.
  FileSaveStore store(folder);
  Driver game({.saves = &store});
  game.Open("StartScene1");
  Driver::Get("ShopBG").SetActive(true);
  game.Run(0.3);
  for (bool first_pass = true;; first_pass = false) {
    for (const auto& [id, item] : ConfigManager::Instance().shopItems) {
      const ShopItemState state = PlayerData::Instance().GetShopItemState(id);
      // The first pass skips what earlier rounds bought; later passes press every button, which
      // switches items on and off.
      if (first_pass && state != ShopItemState::NotBought) continue;
      const Object& button = Driver::Get(item.resName + "/Buy");
      button.GetAbove<ScrollView>()->ScrollTo(button);
      game.Frame();
      game.Tap(button);
      // Waits for the save in each step, so that file operations keep coming.
      store.Flush();
    }
  }
}

// Kills a shopping game once it has created, written, closed or renamed that many files.
bool KillAfter(int file_operations, const std::string& folder) {
  constexpr int kPatienceMs = 60'000;
  const int watcher = inotify_init();
  // The watch must stand before the fork, or the child's first operations would go uncounted.
  inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
  const pid_t child = fork();
  if (child == 0) ShopUntilKilled(folder);

  pollfd news{watcher, POLLIN};
  char event[sizeof(inotify_event) + 32];  // Room for one, with its file's name.
  // Each read must take one event, because the count drops by one per read. A child that falls
  // silent for a minute ends the loop with operations left over, and the result is false.
  while (file_operations > 0 && poll(&news, 1, kPatienceMs) > 0 &&
         read(watcher, event, sizeof event) > 0) {
    --file_operations;
  }
  int status = 0;
  // The check on `child` matters: after a failed fork it is -1, and kill(-1) would signal every
  // process that this one may signal.
  if (child > 0 && kill(child, SIGKILL) == 0) waitpid(child, &status, 0);
  close(watcher);
  return file_operations == 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(KilledWhileSaving, TheNextStartFindsEveryCoinKeptOrTurnedIntoAnItem) {
  const TempFolder folder;
  std::set<size_t> counts_owned;
  bool owns_all = true;
  for (int round = 0; round < 200; ++round) {
    if (owns_all) {
      FileSaveStore(folder.path())
          .Save(Concat(R"({"language": 3, "LastAwardDay": 99999, "money": )", kFortune, "}"));
    }
    // Kills after 1 to 23 operations in turn, so that they fall into different stages of a save.
    ASSERT_TRUE(KillAfter(1 + round % 23, folder.path())) << "round " << round;

    // The store is declared before the driver that holds its address, so it is destroyed after it.
    FileSaveStore store(folder.path());
    Driver game({.saves = &store});
    game.Boot();
    const PlayerData& player = PlayerData::Instance();
    const ShopTable& shop = ConfigManager::Instance().shopItems;
    int spent = 0;
    for (const auto& [id, state] : player.shopitemState) spent += shop.Find(id)->cost;
    // Coins and purchases must agree: an item without its payment, or a payment without its item,
    // breaks the sum.
    ASSERT_EQ(player.Money, kFortune - spent) << "round " << round;
    ASSERT_EQ(game.errors(), std::vector<std::string>()) << "round " << round;
    counts_owned.insert(player.shopitemState.size());
    owns_all = player.shopitemState.size() == shop.size();
  }
  // Without several different counts, the kills would have missed the purchases and the sums above
  // would prove little.
  EXPECT_GT(counts_owned.size(), 2U) << "the kills never fell between purchases";
}

}  // namespace
}  // namespace redoubt
