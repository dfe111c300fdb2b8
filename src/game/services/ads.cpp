/*
 * Shows one rewarded video at a time and loads the next as soon as one is over. The SDK's events
 * only log, set flags and count failures; OnFrame() picks the flags up on the main thread, where
 * it schedules retries and runs the stored continuations. The first copy to start registers itself
 * and stays across scenes.
 */
#include "game/services/ads.h"

#include <utility>

#include "engine/content/schema.h"
#include "engine/engine.h"
#include "engine/host/platform.h"

namespace redoubt {
namespace {

constexpr int kMaxRetries = 9;
constexpr double kRetryDelay = 2;

struct ActiveAds {
  Ref<Ads> service;
};

// Numbers the threads for the log, in the order in which they ask.
int ThreadNumber() {
  static std::atomic<int> threads = 0;
  thread_local const int number = ++threads;
  return number;
}

void SetUnder(std::mutex& guard, std::atomic<bool>& flag, bool value) {
  const std::lock_guard lock(guard);
  flag = value;
}

// Runs a copy: the continuation may ask for another video, and so replace itself.
void Run(const Ads::Continuation& continuation) {
  if (continuation) Ads::Continuation{continuation}();
}

}  // namespace

COMPONENT(Ads) {
  FIELDS(bTest);
  HANDLERS(LoadRewarded);
}

Ads* Ads::instance() { return Engine::Local<ActiveAds>().service; }

bool Ads::IsShowing() { return instance() != nullptr && instance()->isshowing; }

void Ads::OnFirstFrame() {
  AdNetwork& network = Engine::platform().ads();
  reId = bTest ? network.TestUnit() : REDOUBT_AD_UNIT;
  if (instance() != nullptr) return;

  Engine::Local<ActiveAds>().service = this;
  network.Initialize([] {});
  object().KeepAcrossScenes();
  LoadRewarded();
}

void Ads::LoadRewarded() {
  Log::Info("===:LoadRewarded ... ");
  // Dropping the old video silences it, so a reward that it reports late reaches no other.
  rewardedAd = Engine::platform().ads().CreateVideo(reId, Handlers());
  rewardedAd->Load();
}

void Ads::ShowReward(Continuation on_reward, Continuation on_close) {
  Log::Info("===:ShowReward thread id:", ThreadNumber());
  // Between the video's end and FinishVideo(), isshowing is already false but the old
  // continuations are still due. Without bCall, a new request would overwrite them.
  const bool busy = isshowing || bCall;
  if (busy || rewardedAd == nullptr || !rewardedAd->IsLoaded()) {
    if (rewardfailtimes > kMaxRetries) {
      rewardfailtimes = 0;
      LoadRewarded();
    }
    return Run(on_close);
  }
  callback = std::move(on_close);
  rewardcallback = std::move(on_reward);
  // Set before Show(), because a failure reported from the other thread may clear it right away;
  // set afterwards, it could stay true for good.
  isshowing = true;
  rewardedAd->Show();
}

void Ads::OnFrame() {
  // Taking and clearing the flag in one step gives one retry for each time it is found raised.
  if (retry_due_.exchange(false)) CallAfter("LoadRewarded", kRetryDelay);
  if (bCall) FinishVideo();
}

void Ads::FinishVideo() {
  LoadRewarded();
  if (rewardCall) {
    // Cleared before the continuation runs, so that a reward is paid out once.
    SetUnder(mRewardGuard, rewardCall, false);
    Run(rewardcallback);
  }
  // bCall stays up during the reward continuation, so a request made there only gets its on_close.
  // Lowered here, it lets on_close ask for another video.
  SetUnder(mCalldGuard, bCall, false);
  Run(callback);
}

VideoEvents Ads::Handlers() {
  VideoEvents events;
  events.loaded = [this] {
    Log::Info("===:HandleRewardedAdLoaded event received");
    rewardfailtimes = 0;
  };
  events.failedToLoad = [this](const std::string& message) { HandleFailedLoad(message); };
  events.opening = [] { Log::Info("===:HandleRewardedAdOpening event received"); };
  events.failedToShow = [this](const std::string& message) {
    Log::Info("===:HandleRewardedAdFailedToShow event received with message: ", message);
    HandleEnd();
  };
  events.rewardEarned = [this](int amount) {
    Log::Info("===:HandleRewardedAdRewarded event received for ", amount,
              " thread id:", ThreadNumber());
    SetUnder(mRewardGuard, rewardCall, true);
  };
  events.closed = [this] {
    Log::Info("===:HandleRewardedAdClosed event received");
    HandleEnd();
  };
  return events;
}

void Ads::HandleFailedLoad(const std::string& message) {
  Log::Error("===:HandleRewardedAdFailedToLoad event received with message: ", message,
             " thread id:", ThreadNumber());
  // Failures 1 to 9 each ask for a retry. The tenth doesn't; loading then rests until ShowReward()
  // finds the count above 9 and starts afresh.
  if (++rewardfailtimes <= kMaxRetries) retry_due_ = true;
}

void Ads::HandleEnd() {
  // Raised before isshowing drops, so that ShowReward() never sees both down while an ending is
  // unhandled.
  SetUnder(mCalldGuard, bCall, true);
  isshowing = false;
}

}  // namespace redoubt
