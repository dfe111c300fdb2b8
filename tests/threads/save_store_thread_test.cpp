#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_save_store.h"
#include "platform/temp_folder.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

// The game hands over texts and copies to keep, and asks what failed, while the writer fails and
// then gets through: they meet only under the store's lock.
TEST(SaveStoreThread, TheGameAsksWhatFailedWhileTheWriterTries) {
  const Log::Listener old_listener = Log::Redirect([](LogLevel, const std::string&) {});
  TempFolder home;
  const std::string folder = home / "redoubt";
  FileSaveStore(folder).Save("{odd}");
  const std::string block = folder + "/preferences.json.tmp";
  fs::create_directory(block);
  {
    FileSaveStore store(folder);
    store.Load([](std::string_view) { return true; });
    for (int i = 0; i < 300; ++i) {
      store.Save(Concat('{', i, '}'));
      if (i % 100 == 0) store.KeepCopy();
      if (i == 200) fs::remove(block);
      (void)store.Failing();
    }
    store.Flush();
    EXPECT_EQ(store.Failing(), std::nullopt);
  }
  EXPECT_EQ(ReadFile(folder + "/preferences.json"), "{299}");
  EXPECT_EQ(ReadFile(folder + "/preferences.damaged-1.json"), "{odd}");
  Log::Redirect(old_listener);
}

}  // namespace
}  // namespace redoubt
