#include "platform/files/file_save_store.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "platform/files/data_folder.h"
#include "platform/temp_folder.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

bool IsWhole(std::string_view text) { return text.starts_with('{') && text.ends_with('}'); }

class FileSaveStoreTest : public testing::Test {
 protected:
  ~FileSaveStoreTest() override { Log::Redirect(old_listener); }

  std::optional<std::string> Restart() { return FileSaveStore(folder).Load(IsWhole); }
  void SaveAndQuit(const std::string& text) { FileSaveStore(folder).Save(text); }
  void Put(const std::string& name, const std::string& text) {
    std::ofstream(folder + '/' + name) << text;
  }
  std::optional<std::string> Get(const std::string& name) { return ReadFile(folder + '/' + name); }

  TempFolder home;
  std::string folder = home / "share/redoubt";
  int errors = 0;
  Log::Listener old_listener = Log::Redirect([this](LogLevel, const std::string&) { ++errors; });
};

TEST_F(FileSaveStoreTest, KeepsTheLastTextUntilThePlayerDeletesIt) {
  EXPECT_EQ(Restart(), std::nullopt);
  {
    FileSaveStore store(folder);
    for (int i = 1; i <= 50; ++i) store.Save(Concat('{', i, '}'));
  }
  EXPECT_EQ(Restart(), "{50}");
  fs::remove(folder + "/preferences.json");
  EXPECT_EQ(Restart(), std::nullopt);
  EXPECT_EQ(errors, 0);
}

TEST_F(FileSaveStoreTest, SetsDamagedFilesAsideAndUsesTheLastGoodCopy) {
  SaveAndQuit("{good}");
  Put("preferences.json", "{trunc");
  EXPECT_EQ(Restart(), "{good}");
  EXPECT_EQ(Restart(), "{good}");
  EXPECT_EQ(errors, 1);

  Put("preferences.json", "garbage");
  Put("preferences.backup.json", "more garbage");
  EXPECT_EQ(Restart(), std::nullopt);
  SaveAndQuit("{new}");
  EXPECT_EQ(Restart(), "{new}");
  EXPECT_EQ(Get("preferences.damaged-1.json"), "{trunc");
  EXPECT_EQ(Get("preferences.damaged-2.json"), "garbage");
  EXPECT_EQ(Get("preferences.damaged-3.json"), "more garbage");
}

TEST_F(FileSaveStoreTest, KeepsOneCopyOfATextThatIsOnlyPartlyUsable) {
  SaveAndQuit("{odd}");
  FileSaveStore store(folder);
  store.Load(IsWhole);
  store.KeepCopy();
  store.KeepCopy();
  store.Save("{mended}");
  store.Flush();
  EXPECT_EQ(Get("preferences.json"), "{mended}");
  EXPECT_EQ(Get("preferences.damaged-1.json"), "{odd}");
  EXPECT_EQ(Get("preferences.damaged-2.json"), std::nullopt);
}

TEST_F(FileSaveStoreTest, FailedWritesAreSaidOnceCostNothingAndAreTriedAgain) {
  SaveAndQuit("{old}");
  fs::create_directory(folder + "/preferences.json.tmp");  // Stops even the superuser.
  FileSaveStore store(folder);
  for (const char* text : {"{1}", "{2}"}) {
    store.Save(text);
    store.Flush();
  }
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Get("preferences.json"), "{old}");

  fs::remove(folder + "/preferences.json.tmp");
  store.Flush();
  EXPECT_EQ(Get("preferences.json"), "{2}");
}

// A directory in place of a file can't be read even by the superuser.
TEST_F(FileSaveStoreTest, AFileThatCantBeReadStopsTheGameAndIsLeftAlone) {
  for (const char* name : {"preferences.json", "preferences.backup.json"}) {
    SaveAndQuit("{good}");
    fs::remove(folder + '/' + name);
    fs::create_directory(folder + '/' + name);
    FileSaveStore store(folder);
    const std::optional<std::string> problem = store.Open();
    ASSERT_TRUE(problem) << name;
    EXPECT_THAT(*problem,
                testing::HasSubstr(Concat(folder, '/', name, "\n", std::strerror(EISDIR))));
    EXPECT_EQ(store.Load(IsWhole), std::nullopt);
    store.Save("{new}");
    store.Flush();
    EXPECT_EQ(errors, 1);
    errors = 0;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2) << name;
    EXPECT_TRUE(fs::is_directory(folder + '/' + name));
    fs::remove(folder + '/' + name);
  }
  EXPECT_EQ(Get("preferences.json"), "{good}");
}

TEST_F(FileSaveStoreTest, ASecondCopyOfTheGameWritesNothing) {
  SaveAndQuit("{good}");
  FileSaveStore first(folder);
  EXPECT_EQ(first.Open(), std::nullopt);
  {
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
