/*
 * Keeps the saved game in a main file and a backup, and writes both on a background thread. Open
 * takes a lock on the folder and checks that the files can be read; Load returns the main text or
 * recovers from the backup. Save only hands over the newest text, and WriteUnsaved puts it on the
 * disk. Steps queued by KeepFirst must succeed before any text is written, so that a damaged file
 * is set aside before it is replaced. The queue, the waiting text and the failure are shared under
 * the mutex. Once `frozen_` is set, nothing more is saved.
 */
#include "platform/files/file_save_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "platform/files/player_file.h"
#include "platform/files/user_folder.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  // The link itself is looked at, so one that leads nowhere still counts as a name in use.
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

PlayerFile ReadSaved(const std::string& path) {
  return ReadPlayerFile(path, SaveStore::kMostBytes);
}

}  // namespace

FileSaveStore::FileSaveStore(const std::string& folder)
    : folder_(folder),
      main_path_(folder + "/preferences.json"),
      backup_path_(folder + "/preferences.backup.json") {}

FileSaveStore::~FileSaveStore() {
  // The last text has to be written while the folder is still locked, as closing lets another
  // instance in.
  FileSaveStore::Flush();
  if (lock_ >= 0) close(lock_);
}

std::string FileSaveStore::UserFolder() {
  return redoubt::UserFolder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::string> FileSaveStore::Open() {
  if (opened_) return problem_;
  opened_ = true;
  std::error_code error;
  fs::create_directories(folder_, error);
  // Without the folder nothing can be saved, which is said at the first save.
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The system releases this lock when the process ends, even by a crash, so none is left behind.
  // Only a lock held elsewhere refuses the start; where locking itself isn't possible, the game
  // goes on without it.
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return Refuse("Redoubt is already running.");
  }
  for (const std::string* path : {&main_path_, &backup_path_}) {
    if (const PlayerFile saved = ReadSaved(*path); !saved.problem.empty()) {
      return CantRead(*path, saved.problem);
    }
  }
  return std::nullopt;
}

std::optional<std::string> FileSaveStore::CantRead(const std::string& path,
                                                   const std::string& problem) {
  return Refuse(Concat("The saved game can't be read:\n", path, '\n', problem,
                       "\n\nRedoubt leaves it as it is, and starts once it can be read."));
}

std::optional<std::string> FileSaveStore::Refuse(std::string problem) {
  Log::Error(problem);
  // From here on Save and KeepCopy do nothing, which leaves the files as they were found.
  frozen_ = true;
  return problem_ = std::move(problem);
}

std::optional<std::string> FileSaveStore::Load(const Check& is_whole) {
  loaded_.reset();
  if (Open()) return loaded_;
  // A player who deletes the file wants to start afresh, so the backup isn't asked.
  PlayerFile saved = ReadSaved(main_path_);
  if (!saved.problem.empty()) {
    CantRead(main_path_, saved.problem);
    return loaded_;
  }
  loaded_ = std::move(saved.text);
  if (loaded_ && !is_whole(*loaded_)) loaded_ = Recover(is_whole);
  return loaded_;
}

std::optional<std::string> FileSaveStore::Recover(const Check& is_whole) {
  PlayerFile saved = ReadSaved(backup_path_);
  if (!saved.problem.empty()) {
    CantRead(backup_path_, saved.problem);
    return std::nullopt;
  }
  std::optional<std::string> backup = std::move(saved.text);
  if (backup && !is_whole(*backup)) backup.reset();
  // A backup that was never written has nothing to set aside, unlike one that is there but isn't
  // whole.
  const bool backup_damaged = !backup && Exists(backup_path_);
  KeepFirst([this, backup_damaged, afresh = !backup] {
    std::error_code error = SetAside(main_path_);
    if (!error && backup_damaged) error = SetAside(backup_path_);
    // SetAside may leave the originals in place, so they are removed for a fresh start, but only
    // once both are kept elsewhere. With a good backup the main file stays until the save below
    // replaces it.
    if (!error && afresh) {
      unlink(main_path_.c_str());
      unlink(backup_path_.c_str());
    }
    return error;
  });
  if (backup) Save(*backup);
  // The wait lets Failing below tell how the step and the save went.
  Flush();
  Log::Error(
      main_path_, " is damaged; ", backup ? "using the last good copy" : "starting afresh",
      Failing() ? ", and saving nothing until it can be set aside" : " and setting it aside");
  return backup;
}

// Where it can, it leaves the file in place too: a missing one would read as a first run.
std::error_code FileSaveStore::SetAside(const std::string& path) {
  int number = 1;
  while (Exists(DamagedPath(number))) ++number;
  const std::string aside = DamagedPath(number);
  // A hard link gives the file a second name without touching the first. Where that isn't possible
  // it is renamed, and the error returned is that of the renaming.
  if (link(path.c_str(), aside.c_str()) == 0 || std::rename(path.c_str(), aside.c_str()) == 0) {
    return {};
  }
  return {errno, std::generic_category()};
}

void FileSaveStore::KeepCopy() {
  if (!loaded_ || frozen_) return;
  KeepFirst([this, copy = *loaded_] {
    int number = 1;
    for (; Exists(DamagedPath(number)); ++number) {
      // The same text may have been kept before, and then repeated calls don't pile up copies.
      if (ReadSaved(DamagedPath(number)).text == copy) return std::error_code();
    }
    return ReplacePlayerFile(DamagedPath(number), copy);
  });
}

void FileSaveStore::KeepFirst(Step step) {
  {
    const std::scoped_lock lock(mutex_);
    first_.push_back(std::move(step));
  }
  writer_.Post([this] { WriteUnsaved(); });
}

std::string FileSaveStore::DamagedPath(int number) const {
  return Concat(folder_, "/preferences.damaged-", number, ".json");
}

void FileSaveStore::Save(std::string text) {
  if (frozen_) return;
  const std::scoped_lock lock(mutex_);
  // A text still waiting is replaced, so of several quick saves only the newest may reach the
  // disk.
  unsaved_ = std::move(text);
  writer_.Post([this] { WriteUnsaved(); });
}

void FileSaveStore::Flush() {
  // The extra job tries again what failed before, even if nothing new was saved.
  writer_.Post([this] { WriteUnsaved(); });
  writer_.Wait();
}

void FileSaveStore::WriteUnsaved() {
  std::unique_lock lock(mutex_);
  // Both are taken out under the lock and written without it, so Save never waits for the disk.
  std::deque<Step> first = std::exchange(first_, {});
  std::optional<std::string> text = std::exchange(unsaved_, std::nullopt);
  lock.unlock();

  // A failing step stays at the front and holds back the text as well, so the damaged file isn't
  // overwritten before it is kept.
  std::error_code error;
  while (!first.empty() && !(error = first.front()())) first.pop_front();
  if (!error && text) error = ReplacePlayerFile(main_path_, *text);
  // The backup is replaced only after the main file succeeded, so a failure there leaves the
  // former text in the backup.
  if (!error && text) error = ReplacePlayerFile(backup_path_, *text);

  lock.lock();
  // What came meanwhile goes after what is still to be done.
  first.insert(first.end(), std::make_move_iterator(first_.begin()),
               std::make_move_iterator(first_.end()));
  first_ = std::move(first);
  if (!error) {
    // Something came in during the writing and has a job of its own, which will settle whether
    // saving works.
    if (!first_.empty() || unsaved_) return;
    failure_.reset();
    complained_ = false;
    return;
  }
  // Only the first failure in a row is logged; a later success allows the next complaint.
  if (!std::exchange(complained_, true)) {
    Log::Error("can't save progress in ", folder_, ": ", error.message());
  }
  failure_ = Failure{folder_, error};
  // There may be room again by the next text or flush.
  if (!unsaved_) unsaved_ = std::move(text);
}

std::optional<SaveStore::Failure> FileSaveStore::Failing() const {
  const std::scoped_lock lock(mutex_);
  return failure_;
}

}  // namespace redoubt
