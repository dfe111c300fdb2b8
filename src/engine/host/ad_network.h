#pragma once

#include <functional>
#include <memory>
#include <string>

namespace redoubt {

// What can happen to a rewarded video. These are called on the network's own thread.
struct VideoEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(int amount)> rewardEarned;
  std::function<void()> closed;
};

// One rewarded video: loaded once, shown once. Its destructor waits for an event that is being
// delivered, and no event comes after it.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

// The advertising SDK.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(std::function<void()> done) = 0;
  // The unit that the network publishes for trying out rewarded videos.
  virtual std::string TestUnit() const = 0;
  virtual std::unique_ptr<RewardedVideo> CreateVideo(const std::string& unit,
                                                     VideoEvents events) = 0;
};

}  // namespace redoubt
