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
#include "platform/files/user_folder.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// What a saved file holds: nothing when it is absent, and an error when it is there but can't be
// read. A file longer than any saved text is read only far enough to show that it is.
struct Reading {
  std::optional<std::string> text;
  std::error_code error;
};

Reading ReadSaved(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    const std::error_code error = LastError();
    // Only a file that is surely not there makes a first run: a folder that can't be searched
    // hides whatever it holds.
    const bool absent = error == std::errc::not_a_directory ||
                        (error == std::errc::no_such_file_or_directory && !Exists(path));
    return absent ? Reading() : Reading{.error = error};
  }
  Reading reading{.text = std::string()};
  std::array<char, 16384> buffer;
  while (reading.text->size() <= SaveStore::kMostBytes) {
    const ssize_t count = read(file, buffer.data(), buffer.size());
    if (count == 0) break;
    if (count > 0) {
      reading.text->append(buffer.data(), static_cast<size_t>(count));
    } else if (errno != EINTR) {
      reading = {.error = LastError()};
      break;
    }
  }
  close(file);
  return reading;
}

std::error_code WriteAndSync(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return LastError();
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  const std::error_code error = written ? std::error_code() : LastError();
  return std::fclose(file) == 0 || error ? error : LastError();
}

// Afterwards the file holds either all of the new text or all of the old.
std::error_code Replace(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const std::string temporary = path.string() + ".tmp";
  if (!error) error = WriteAndSync(temporary, text);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
  } else if (const int folder = open(path.parent_path().c_str(), O_RDONLY); folder >= 0) {
    fsync(folder);  // The new name must outlast a power cut too.
    close(folder);
  }
  return error;
}

}  // namespace

FileSaveStore::FileSaveStore(const std::string& folder)
    : folder_(folder),
      main_path_(folder + "/preferences.json"),
      backup_path_(folder + "/preferences.backup.json") {}

FileSaveStore::~FileSaveStore() {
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
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return Refuse("Redoubt is already running.");
  }
  for (const std::string* path : {&main_path_, &backup_path_}) {
    if (const Reading saved = ReadSaved(*path); saved.error) return CantRead(*path, saved.error);
  }
  return std::nullopt;
}

std::optional<std::string> FileSaveStore::CantRead(const std::string& path, std::error_code error) {
  return Refuse(Concat("The saved game can't be read:\n", path, '\n', error.message(),
                       "\n\nRedoubt leaves it as it is, and starts once it can be read."));
}

std::optional<std::string> FileSaveStore::Refuse(std::string problem) {
  Log::Error(problem);
  frozen_ = true;
  return problem_ = std::move(problem);
}

std::optional<std::string> FileSaveStore::Load(const Check& is_whole) {
  loaded_.reset();
  if (Open()) return loaded_;
  // A player who deletes the file wants to start afresh, so the backup isn't asked.
  Reading saved = ReadSaved(main_path_);
  if (saved.error) {
    CantRead(main_path_, saved.error);
    return loaded_;
  }
  loaded_ = std::move(saved.text);
  if (loaded_ && !is_whole(*loaded_)) loaded_ = Recover(is_whole);
  return loaded_;
}

std::optional<std::string> FileSaveStore::Recover(const Check& is_whole) {
  Reading saved = ReadSaved(backup_path_);
  if (saved.error) {
    CantRead(backup_path_, saved.error);
    return std::nullopt;
  }
  std::optional<std::string> backup = std::move(saved.text);
  if (backup && !is_whole(*backup)) backup.reset();
  frozen_ = !SetAside(main_path_) || (!backup && Exists(backup_path_) && !SetAside(backup_path_));
  Log::Error(main_path_, " is damaged; ", backup ? "using the last good copy" : "starting afresh",
             frozen_ ? ", and saving nothing, as it can't be set aside" : " and setting it aside");
  if (frozen_) return backup;
  if (backup) {
    Save(*backup);
  } else {
    unlink(main_path_.c_str());
    unlink(backup_path_.c_str());
  }
  return backup;
}

// Where it can, it leaves the file in place too: a missing one would read as a first run.
bool FileSaveStore::SetAside(const std::string& path) {
  int number = 1;
  while (Exists(DamagedPath(number))) ++number;
  const std::string aside = DamagedPath(number);
  return link(path.c_str(), aside.c_str()) == 0 || std::rename(path.c_str(), aside.c_str()) == 0;
}

void FileSaveStore::KeepCopy() {
  if (!loaded_ || frozen_) return;
  int number = 1;
  for (; Exists(DamagedPath(number)); ++number) {
    if (ReadSaved(DamagedPath(number)).text == loaded_) return;
  }
  if (const std::error_code error = Replace(DamagedPath(number), *loaded_)) {
    frozen_ = true;
    Log::Error("saving nothing, as ", main_path_, " can't be set aside: ", error.message());
  }
}

std::string FileSaveStore::DamagedPath(int number) const {
  return Concat(folder_, "/preferences.damaged-", number, ".json");
}

void FileSaveStore::Save(std::string text) {
  if (frozen_) return;
  const std::scoped_lock lock(mutex_);
  unsaved_ = std::move(text);
  writer_.Post([this] { WriteUnsaved(); });
}

void FileSaveStore::Flush() {
  writer_.Post([this] { WriteUnsaved(); });
  writer_.Wait();
}

void FileSaveStore::WriteUnsaved() {
  std::unique_lock lock(mutex_);
  std::optional<std::string> text = std::exchange(unsaved_, std::nullopt);
  lock.unlock();
  if (!text) return;

  std::error_code error = Replace(main_path_, *text);
  if (!error) error = Replace(backup_path_, *text);
  if (!error) return;
  if (!std::exchange(complained_, true)) {
    Log::Error("can't save progress in ", folder_, ": ", error.message());
  }
  // There may be room again by the next flush.
  lock.lock();
  if (!unsaved_) unsaved_ = std::move(text);
}

}  // namespace redoubt
