#include "platform/files/player_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>

namespace redoubt {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Why what stands at a path is no file of the game's, or nothing when it is a plain file.
std::string NotAFile(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return std::make_error_code(std::errc::is_a_directory).message();
  if (S_ISFIFO(mode)) return "It is a named pipe, not a file";
  if (S_ISSOCK(mode)) return "It is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "It is a device, not a file";
  return "It is not a file";
}

PlayerFile CantRead(std::string problem) {
  return {.text = std::nullopt, .problem = std::move(problem)};
}

}  // namespace

PlayerFile ReadPlayerFile(const std::string& path, size_t most_bytes) {
  // Asked before it is opened, as opening a device may already do something.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    const std::error_code error = LastError();
    // Only a file that is surely not there is absent: a folder that can't be searched hides
    // whatever it holds.
    const bool absent = error == std::errc::not_a_directory ||
                        (error == std::errc::no_such_file_or_directory && !Exists(path));
    return absent ? PlayerFile() : CantRead(error.message());
  }
  if (std::string problem = NotAFile(status.st_mode); !problem.empty()) return CantRead(problem);
  // Should it be swapped in the meantime, the new one is asked again, and never waited on.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (file < 0) return CantRead(LastError().message());
  PlayerFile read{.text = std::string()};
  if (fstat(file, &status) != 0) {
    read = CantRead(LastError().message());
  } else if (std::string problem = NotAFile(status.st_mode); !problem.empty()) {
    read = CantRead(problem);
  }
  std::array<char, 16384> buffer;
  while (read.text && read.text->size() <= most_bytes) {
    const ssize_t count = ::read(file, buffer.data(), buffer.size());
    if (count == 0) break;
    if (count > 0) {
      read.text->append(buffer.data(), static_cast<size_t>(count));
    } else if (errno != EINTR) {
      read = CantRead(LastError().message());
    }
  }
  close(file);
  return read;
}

namespace {

// Into a file made anew, so that nothing that stood at the path is written through or waited on.
std::error_code WriteAndSync(const std::string& path, const std::string& text) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0) return LastError();
  std::error_code error;
  for (size_t done = 0; done < text.size() && !error;) {
    const ssize_t count = write(file, text.data() + done, text.size() - done);
    if (count >= 0) {
      done += static_cast<size_t>(count);
    } else if (errno != EINTR) {
      error = LastError();
    }
  }
  if (!error && fsync(file) != 0) error = LastError();
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

std::error_code ReplacePlayerFile(const std::string& path, const std::string& text) {
  const fs::path target(path);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  const std::string temporary = path + ".tmp";
  if (!error) error = WriteAndSync(temporary, text);
  if (!error) fs::rename(temporary, target, error);
  if (error) {
    unlink(temporary.c_str());
  } else if (const int folder = open(target.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
             folder >= 0) {
    fsync(folder);  // The new name must outlast a power cut too.
    close(folder);
  }
  return error;
}

}  // namespace redoubt
