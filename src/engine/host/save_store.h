#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace redoubt {

// Where the preferences are kept between runs, as one text. Whatever goes wrong is logged as an
// error, once, is told through Failing while it lasts, and never costs what was saved before.
class SaveStore {
 public:
  using Check = std::function<bool(std::string_view)>;

  // The game's own text is a few thousand bytes. One longer than this was not written by it, and
  // is damage.
  static constexpr size_t kMostBytes = 64 * 1024;

  virtual ~SaveStore() = default;

  // The saved text, or nothing on a first run. A text that fails `is_whole` is set aside, and the
  // last good one is returned.
  virtual std::optional<std::string> Load(const Check& is_whole) = 0;
  // Sets a copy of what was loaded aside, because some of it can't be used.
  virtual void KeepCopy() = 0;
  // Returns at once; the text reaches the disk whole, within a second.
  virtual void Save(std::string text) = 0;
  // Returns when the last text is on the disk, or has failed to get there once more.
  virtual void Flush() = 0;

  // Why what was saved last is not on the disk: where it should be, and what the system said.
  struct Failure {
    std::string folder;
    std::error_code error;
    bool operator==(const Failure&) const = default;
  };
  // Nothing while all is kept. Saving is tried again with each new text, and at each Flush.
  virtual std::optional<Failure> Failing() const = 0;
};

}  // namespace redoubt
