#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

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

  // Why this copy of the game must not go on, said in the log too: another copy is using the
  // folder, or a saved file is there but can't be read. Nothing is written then. Load opens the
  // folder unless this has.
  std::optional<std::string> Open();

  std::optional<std::string> Load(const Check& is_whole) override;
  void KeepCopy() override;
  void Save(std::string text) override;
  void Flush() override;
  std::optional<Failure> Failing() const override;

 private:
  std::optional<std::string> CantRead(const std::string& path, const std::string& problem);
  std::optional<std::string> Refuse(std::string problem);
  std::optional<std::string> Recover(const Check& is_whole);
  using Step = std::function<std::error_code()>;

  std::error_code SetAside(const std::string& path);
  // Has the writer do this before it writes any text, and try it again until it is done.
  void KeepFirst(Step step);
  std::string DamagedPath(int number) const;
  void WriteUnsaved();

  const std::string folder_;
  const std::string main_path_;
  const std::string backup_path_;
  std::optional<std::string> loaded_;
  bool opened_ = false;
  int lock_ = -1;  // The folder, locked while this copy of the game uses it.
  std::optional<std::string> problem_;
  bool frozen_ = false;  // Nothing may be written: the saved game can't be used at all.

  mutable std::mutex mutex_;
  std::optional<std::string> unsaved_;  // Under the mutex, and so are the next three.
  // Copies of what was found damaged, which must be on the disk before any new text is.
  std::deque<Step> first_;
  std::optional<Failure> failure_;
  bool complained_ = false;
  Worker writer_{Threading::Background};
};

}  // namespace redoubt
