/*
 * Plays the part of an ad network by queueing scripted outcomes instead of fetching anything.
 * Loading, showing and ending a video each put an event into an outbox sorted by due time; Update
 * ends a video that has run its length and then passes due events to the courier, so no handler
 * runs before an Update. Each event reaches its listener through a shared channel, whose mutex and
 * open flag decide at delivery whether it still counts.
 */
#include "platform/sdks/video_stand_in.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "platform/sdks/video_animation.h"

namespace redoubt {
namespace {

constexpr int kRewardAmount = 1;

template <class Handler, class... Arguments>
void Tell(const Handler& handler, const Arguments&... arguments) {
  if (handler) handler(arguments...);
}

bool AsksToClose(const InputEvent& event, const Viewport& viewport) {
  if (event.kind == InputEvent::Kind::KeyDown) return event.key == Key::Back;
  return event.kind == InputEvent::Kind::FingerDown &&
         VideoCloseButton(viewport.size).Contains(viewport.ToView(event.point));
}

}  // namespace

// The way to one video's listener. Events on their way keep it alive after the video is gone.
struct VideoStandIn::Channel {
  VideoEvents events;
  std::atomic<bool> loaded = false;
  std::recursive_mutex delivering;  // Recursive, so that a handler may drop its own video.
  bool open = true;
};

class VideoStandIn::Video : public RewardedVideo {
 public:
  Video(VideoStandIn& network, VideoEvents events) : network_(network) {
    channel_->events = std::move(events);
  }
  ~Video() override {
    // Waits for a handler that is running on another thread. Once the destructor is through, no
    // further handler of this video starts.
    const std::scoped_lock lock(channel_->delivering);
    channel_->open = false;
  }

  void Load() override { network_.Load(channel_); }
  bool IsLoaded() const override { return channel_->loaded; }
  void Show() override { network_.Show(channel_); }

 private:
  // Held by plain reference, so the network must outlive its videos.
  VideoStandIn& network_;
  ChannelPtr channel_ = std::make_shared<Channel>();
};

void VideoStandIn::Initialize(std::function<void()> done) {
  if (done) outbox_.emplace(now_, std::move(done));
}

std::unique_ptr<RewardedVideo> VideoStandIn::CreateVideo(const std::string& unit,
                                                         VideoEvents events) {
  last_unit_ = unit;
  return std::make_unique<Video>(*this, std::move(events));
}

void VideoStandIn::Update(double now) {
  now_ = now;
  // Comes before the outbox is emptied, so that undelayed events of a video ending now leave in
  // this same call.
  if (showing_ && secondsShown() >= script.length) Finish();
  while (!outbox_.empty() && outbox_.begin()->first <= now_) {
    courier_.Post(std::move(outbox_.extract(outbox_.begin()).mapped()));
  }
}

void VideoStandIn::FilterInput(std::vector<InputEvent>& events, const Viewport& viewport) {
  if (showing_) {
    // The list is emptied whatever the events are, so even the touch that closes the video never
    // reaches the game.
    for (const InputEvent& event : std::exchange(events, {})) {
      if (AsksToClose(event, viewport)) CloseEarly();
    }
  }
  // Owed since Show and paid once, ahead of other events, even if the video has closed in the
  // meantime.
  if (std::exchange(owes_focus_loss_, false)) {
    events.insert(events.begin(), {.kind = InputEvent::Kind::FocusLost});
  }
}

void VideoStandIn::CloseEarly() {
  if (!showing_) return;
  // Clearing showing_ here makes a second call do nothing, so closed is sent once for each
  // showing.
  Send(std::exchange(showing_, nullptr), 0, [](Channel& to) { Tell(to.events.closed); });
}

void VideoStandIn::Load(const ChannelPtr& channel) {
  ++loads_asked_;
  if (script.loadFailures > 0) {
    --script.loadFailures;
    Send(channel, script.loadTime, [](Channel& to) { Tell(to.events.failedToLoad, "no video"); });
    return;
  }
  Send(channel, script.loadTime, [](Channel& to) {
    // Set on delivery rather than in Load, so IsLoaded stays false until loadTime has passed and
    // an Update has sent the event.
    to.loaded = true;
    Tell(to.events.loaded);
  });
}

void VideoStandIn::Show(const ChannelPtr& channel) {
  // The exchange stands first so that any attempt uses up the load, even one refused because
  // another video is showing. Only an attempt that was ready counts against showFailures.
  const bool ready = channel->loaded.exchange(false) && !showing_;
  if (!ready || script.showFailures > 0) {
    if (ready) --script.showFailures;
    Send(channel, 0, [](Channel& to) { Tell(to.events.failedToShow, "the video is not ready"); });
    return;
  }
  ++videos_shown_;
  showing_ = channel;
  shown_at_ = now_;
  owes_focus_loss_ = true;
  Send(channel, 0, [](Channel& to) { Tell(to.events.opening); });
}

void VideoStandIn::Finish() {
  // A copy, because CloseEarly empties showing_ and a late reward still needs the channel.
  const ChannelPtr channel = showing_;
  const auto reward = [](Channel& to) { Tell(to.events.rewardEarned, kRewardAmount); };
  if (!script.rewardAfterClose) Send(channel, 0, reward);
  CloseEarly();
  if (script.rewardAfterClose) Send(channel, script.rewardDelay, reward);
}

void VideoStandIn::Send(const ChannelPtr& channel, double delay,
                        std::function<void(Channel&)> event) {
  // Equal due times keep the order of sending, which puts an undelayed reward before closed. With
  // a delay of 0.25, an event sent at 5.0 is due at 5.25.
  outbox_.emplace(now_ + delay, [channel, event = std::move(event)] {
    const std::scoped_lock lock(channel->delivering);
    if (channel->open) event(*channel);
  });
}

}  // namespace redoubt
