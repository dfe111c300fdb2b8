#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/ad_network.h"
#include "engine/host/input_event.h"
#include "engine/host/viewport.h"
#include "platform/worker.h"

namespace redoubt {

// Stands in for the advertising SDK, offline: its video is an animation of our own. Call it on the
// main thread only. Events leave in Update, to be delivered on its own thread if it has one.
class VideoStandIn : public AdNetwork {
 public:
  // How the next videos behave.
  struct Script {
    int loadFailures = 0;  // So many of the next loads fail.
    int showFailures = 0;  // So many of the next videos fail to show.
    bool rewardAfterClose = false;
    double rewardDelay = 0.25;  // Seconds from the close to a reward that comes after it.
    double loadTime = 0;
    double length = 5;
  };

  explicit VideoStandIn(Threading threading) : courier_(threading) {}

  void Initialize(std::function<void()> done) override;
  std::string TestUnit() const override { return "offline-test-unit"; }
  std::unique_ptr<RewardedVideo> CreateVideo(const std::string& unit, VideoEvents events) override;

  // Moves on to `now`, in real seconds.
  void Update(double now);
  // While a video shows, takes the input for itself; the game gets one FocusLost in its place.
  void FilterInput(std::vector<InputEvent>& events, const Viewport& viewport);
  // What the close button and the back key do: ends the video without a reward.
  void CloseEarly();

  bool IsShowing() const { return showing_ != nullptr; }
  double secondsShown() const { return now_ - shown_at_; }
  int loadsAsked() const { return loads_asked_; }
  int videosShown() const { return videos_shown_; }
  const std::string& lastUnit() const { return last_unit_; }

  Script script;

 private:
  class Video;
  struct Channel;
  using ChannelPtr = std::shared_ptr<Channel>;

  void Load(const ChannelPtr& channel);
  void Show(const ChannelPtr& channel);
  void Finish();
  void Send(const ChannelPtr& channel, double delay, std::function<void(Channel&)> event);

  double now_ = 0;
  ChannelPtr showing_;
  double shown_at_ = 0;
  bool owes_focus_loss_ = false;
  int loads_asked_ = 0;
  int videos_shown_ = 0;
  std::string last_unit_;
  std::multimap<double, Worker::Job> outbox_;  // By the time at which they fall due.
  Worker courier_;
};

}  // namespace redoubt
