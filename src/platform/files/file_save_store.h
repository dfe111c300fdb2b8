#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/host/save_store.h"
#include "platform/worker.h"

namespace redoubt {

// Keeps the preferences in a folder: "preferences.json", its twin "preferences.backup.json", and
// whatever was found damaged as "preferences.damaged-1.json" and so on. Files are only ever
// replaced whole, so the process may die at any moment.
class FileSaveStore : public SaveStore {
 public:
  explicit FileSaveStore(const std::string& folder);
  ~FileSaveStore() override;

  // "redoubt" in the user's data folder.
  static std::string UserFolder();

  std::optional<std::string> Load(const Check& is_whole) override;
  void KeepCopy() override;
  void Save(std::string text) override;
  void Flush() override;

 private:
  std::optional<std::string> Recover(const Check& is_whole);
  bool SetAside(const std::string& path);
  std::string DamagedPath(int number) const;
  void WriteUnsaved();

  const std::string folder_;
  const std::string main_path_;
  const std::string backup_path_;
  std::optional<std::string> loaded_;
  bool frozen_ = false;      // A damaged file couldn't be set aside, so nothing may be written.
  bool complained_ = false;  // The writer's own.

  std::mutex mutex_;
  std::optional<std::string> unsaved_;  // Under the mutex.
  Worker writer_{Threading::Background};
};

}  // namespace redoubt
