/*
 * Puts the save store through restarts, damage, failed writes and a second running copy, using
 * real files in a temporary home. A restart is played by destroying one store and creating another
 * on the same folder, and the destructor is relied on to finish writing. The tests then read the
 * files themselves: the current text, its backup and the numbered copies of what was found
 * damaged. Every log message counts as an error, so the tests can also tell how often the player's
 * log is written to.
 */
#include "platform/files/file_save_store.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "platform/files/data_folder.h"
#include "platform/temp_folder.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

// Stands in for the game's own check of a text: a cut-off text such as {trunc lacks its closing
// brace and is refused.
bool IsWhole(std::string_view text) { return text.starts_with('{') && text.ends_with('}'); }

class FileSaveStoreTest : public testing::Test {
 protected:
  // The listener holds a pointer to this fixture, so the old one has to be back before the fixture
  // is gone.
  ~FileSaveStoreTest() override { Log::Redirect(old_listener); }

  std::optional<std::string> Restart() { return FileSaveStore(folder).Load(IsWhole); }
  // The temporary store dies at the end of the statement, so the text is on the disk when this
  // returns.
  void SaveAndQuit(const std::string& text) { FileSaveStore(folder).Save(text); }
  void Put(const std::string& name, const std::string& text) {
    std::ofstream(folder + '/' + name) << text;
  }
  std::optional<std::string> Get(const std::string& name) { return ReadFile(folder + '/' + name); }

  TempFolder home;
  // Neither of these two folders exists at first; creating them is left to the store. Put
  // therefore works only after something was saved.
  std::string folder = home / "share/redoubt";
  int errors = 0;
  Log::Listener old_listener = Log::Redirect([this](LogLevel, const std::string&) { ++errors; });
};

TEST_F(FileSaveStoreTest, KeepsTheLastTextUntilThePlayerDeletesIt) {
  EXPECT_EQ(Restart(), std::nullopt);
  {
    FileSaveStore store(folder);
    // Saved without waiting in between, so texts may still be pending when the next arrives; the
    // last one has to win.
    for (int i = 1; i <= 50; ++i) store.Save(Concat('{', i, '}'));
  }
  EXPECT_EQ(Restart(), "{50}");
  // The backup is still there but is not used: a missing file means a fresh start, while a damaged
  // one calls for the backup.
  fs::remove(folder + "/preferences.json");
  EXPECT_EQ(Restart(), std::nullopt);
  EXPECT_EQ(errors, 0);
}

TEST_F(FileSaveStoreTest, SetsDamagedFilesAsideAndUsesTheLastGoodCopy) {
  SaveAndQuit("{good}");
  Put("preferences.json", "{trunc");
  EXPECT_EQ(Restart(), "{good}");
  // The first restart has repaired the files, so the second finds nothing wrong and logs nothing.
  EXPECT_EQ(Restart(), "{good}");
  EXPECT_EQ(errors, 1);

  Put("preferences.json", "garbage");
  Put("preferences.backup.json", "more garbage");
  EXPECT_EQ(Restart(), std::nullopt);
  SaveAndQuit("{new}");
  EXPECT_EQ(Restart(), "{new}");
  // The numbers follow the order in which files were set aside, with the main file before its
  // backup, and earlier copies are not overwritten.
  EXPECT_EQ(Get("preferences.damaged-1.json"), "{trunc");
  EXPECT_EQ(Get("preferences.damaged-2.json"), "garbage");
  EXPECT_EQ(Get("preferences.damaged-3.json"), "more garbage");
}

TEST_F(FileSaveStoreTest, KeepsOneCopyOfATextThatIsOnlyPartlyUsable) {
  SaveAndQuit("{odd}");
  FileSaveStore store(folder);
  store.Load(IsWhole);
  store.KeepCopy();
  // Asking again for the same text makes no second copy.
  store.KeepCopy();
  store.Save("{mended}");
  store.Flush();
  EXPECT_EQ(Get("preferences.json"), "{mended}");
  EXPECT_EQ(Get("preferences.damaged-1.json"), "{odd}");
  EXPECT_EQ(Get("preferences.damaged-2.json"), std::nullopt);
}

TEST_F(FileSaveStoreTest, FailedWritesAreSaidOnceCostNothingAndAreTriedAgain) {
  SaveAndQuit("{old}");
  // The new text is written under this name first. A folder in its place makes every attempt fail
  // with the same error.
  fs::create_directory(folder + "/preferences.json.tmp");  // Stops even the superuser.
  FileSaveStore store(folder);
  EXPECT_EQ(store.Failing(), std::nullopt);
  for (const char* text : {"{1}", "{2}"}) {
    store.Save(text);
    store.Flush();
    EXPECT_EQ(store.Failing(),
              (SaveStore::Failure{folder, std::make_error_code(std::errc::is_a_directory)}))
        << text;
  }
  // The second failure has the same cause and is not logged again.
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Get("preferences.json"), "{old}");

  fs::remove(folder + "/preferences.json.tmp");
  // No new Save is needed: the store still holds the latest text, {2}, and Flush tries it once
  // more.
  store.Flush();
  EXPECT_EQ(Get("preferences.json"), "{2}");
  EXPECT_EQ(store.Failing(), std::nullopt);
}

// Nothing is written while what was found damaged can't be set aside, which is a failure to save
// and is tried again with each text.
TEST_F(FileSaveStoreTest, WhatCantBeSetAsideHoldsBackSavingUntilItCanBe) {
  SaveAndQuit("{odd}");
  // Copies are written under a temporary name too, so blocking it stops the setting aside but not
  // the saving as such.
  const std::string block = folder + "/preferences.damaged-1.json.tmp";
  fs::create_directory(block);  // Stops even the superuser.
  FileSaveStore store(folder);
  store.Load(IsWhole);
  store.KeepCopy();
  store.Save("{mended}");
  store.Flush();
  EXPECT_EQ(store.Failing(),
            (SaveStore::Failure{folder, std::make_error_code(std::errc::is_a_directory)}));
  // The odd text stays in place, because overwriting it before a copy exists would lose it.
  EXPECT_EQ(Get("preferences.json"), "{odd}");
  EXPECT_EQ(errors, 1);

  fs::remove(block);
  store.Save("{mended again}");
  store.Flush();
  EXPECT_EQ(store.Failing(), std::nullopt);
  EXPECT_EQ(Get("preferences.damaged-1.json"), "{odd}");
  EXPECT_EQ(Get("preferences.json"), "{mended again}");
}

// None of these can be read even by the superuser, and a pipe or a device would keep the game
// waiting for ever, were it opened and read as a file. Should one be, the alarm ends the test.
TEST_F(FileSaveStoreTest, WhatIsNoFileStopsTheGameAndIsLeftAlone) {
  const std::string pipe = home / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  const std::string directory = home / "folder";
  fs::create_directory(directory);
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    std::string reason;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& path) { fs::create_directory(path); },
       std::strerror(EISDIR)},
      {"a link to a folder", [&](const std::string& path) { fs::create_symlink(directory, path); },
       std::strerror(EISDIR)},
      {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0666); },
       "It is a named pipe, not a file"},
      {"a link to a pipe", [&](const std::string& path) { fs::create_symlink(pipe, path); },
       "It is a named pipe, not a file"},
      {"a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
       "It is a device, not a file"},
  };
  // Unhandled, the signal ends the process, so a store that blocks on a pipe shows as a crash and
  // not as a test that hangs.
  alarm(60);
  for (const Case& kind : cases) {
    for (const char* name : {"preferences.json", "preferences.backup.json"}) {
      SCOPED_TRACE(Concat(kind.what, " as ", name));
      // Writes both the main file and its backup anew, since the previous round removed one of
      // them.
      SaveAndQuit("{good}");
      const std::string path = folder + '/' + name;
      fs::remove(path);
      kind.make(path);
      // Looks at the link itself and not at its target, so a link replaced by a file would be
      // noticed below.
      const auto type = fs::symlink_status(path).type();
      FileSaveStore store(folder);
      const std::optional<std::string> problem = store.Open();
      ASSERT_TRUE(problem);
      EXPECT_THAT(*problem, testing::HasSubstr(Concat(path, '\n', kind.reason)));
      // After a failed Open the store gives out no text and drops what it is asked to save.
      EXPECT_EQ(store.Load(IsWhole), std::nullopt);
      store.Save("{new}");
      store.Flush();
      EXPECT_EQ(errors, 1);
      errors = 0;
      // Still two entries: no temporary file and no damaged copy was added.
      EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
      EXPECT_EQ(fs::symlink_status(path).type(), type);
      EXPECT_EQ(Get(name == std::string("preferences.json") ? "preferences.backup.json"
                                                            : "preferences.json"),
                "{good}");
      fs::remove(path);
    }
  }
  alarm(0);
}

// What stands where the game writes its files, or where it looks for a copy it set aside, is
// never written through nor waited on.
TEST_F(FileSaveStoreTest, WritesPastAPipeInTheWay) {
  SaveAndQuit("{odd}");
  // One pipe blocks the name for new text and the other the first number for copies, so the copy
  // has to move on to number 2.
  for (const char* name : {"preferences.json.tmp", "preferences.damaged-1.json"}) {
    mkfifo((folder + '/' + name).c_str(), 0666);
  }
  alarm(60);
  FileSaveStore store(folder);
  store.Load(IsWhole);
  store.KeepCopy();
  store.Save("{mended}");
  store.Flush();
  alarm(0);
  EXPECT_EQ(Get("preferences.json"), "{mended}");
  EXPECT_EQ(Get("preferences.damaged-2.json"), "{odd}");
  EXPECT_EQ(errors, 0);
}

TEST_F(FileSaveStoreTest, ASecondCopyOfTheGameWritesNothing) {
  SaveAndQuit("{good}");
  FileSaveStore first(folder);
  EXPECT_EQ(first.Open(), std::nullopt);
  {
    // The first store is still open on the folder and keeps this one out. What the second is given
    // to save must be gone without a trace once it is destroyed, and the first goes on working.
    FileSaveStore second(folder);
    EXPECT_EQ(second.Open(), "Redoubt is already running.");
    EXPECT_EQ(second.Load(IsWhole), std::nullopt);
    second.Save("{second}");
  }
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Get("preferences.json"), "{good}");
  EXPECT_EQ(first.Load(IsWhole), "{good}");
}

}  // namespace
}  // namespace redoubt
