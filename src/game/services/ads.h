#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/host/ad_network.h"
#include "engine/scene/component.h"

namespace redoubt {

// Offers rewarded videos, and keeps the next one loading. The SDK reports on a thread of its own,
// where only flags are set; the callers' continuations run on the main thread.
class Ads final : public Component {
 public:
  using Continuation = std::function<void()>;

  // The first copy that started, or none. Later copies stay idle.
  static Ads* instance();
  // Whether the service exists and has a video on screen.
  static bool IsShowing();

  // A handler as a continuation; it is skipped if its component has gone by then.
  template <class T>
  static Continuation Bind(T& target, void (T::*handler)()) {
    return [component = Ref<T>(&target), handler] {
      if (component) (*component.*handler)();
    };
  }

  // Shows a video. When it is over, `on_reward` runs if it was earned, and then `on_close`.
  // Without a loaded video only `on_close` runs, at once. Either may be empty.
  void ShowReward(Continuation on_reward, Continuation on_close);
  void LoadRewarded();

  bool bTest = false;  // Uses the network's test unit.
  std::atomic<bool> isshowing = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void FinishVideo();

  // On the SDK's thread.
  VideoEvents Handlers();
  void HandleFailedLoad(const std::string& message);
  void HandleEnd();

  std::string reId;
  Continuation rewardcallback;
  Continuation callback;

  std::mutex mRewardGuard;
  std::mutex mCalldGuard;
  std::atomic<bool> rewardCall = false;  // A reward was earned. Written under mRewardGuard.
  std::atomic<bool> bCall = false;       // The video is over. Written under mCalldGuard.
  std::atomic<int> rewardfailtimes = 0;  // Loads that failed in a row.
  std::atomic<bool> retry_due_ = false;

  // Last, so that its events have ceased before the members that they touch go.
  std::unique_ptr<RewardedVideo> rewardedAd;
};

}  // namespace redoubt
