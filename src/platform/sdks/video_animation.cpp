/*
 * Draws one frame of a cartoon that stands in for a video: a tank shoots down three walls, brakes
 * before a chest and is showered with coins. DrawVideo maps the time shown onto the story, and
 * Film works out each position from that time alone. Nothing is kept between frames, so moments
 * can be drawn in any order. Places are in units from the centre of the view, with y pointing up,
 * and later draws cover earlier ones.
 */
#include "platform/sdks/video_animation.h"

#include <algorithm>
#include <array>

#include "engine/core/generator.h"
#include "engine/core/strings.h"
#include "platform/sdks/video_stand_in.h"

namespace redoubt {
namespace {

constexpr Color kInk{0.114F, 0.106F, 0.165F};
constexpr Color kGold{1, 0.773F, 0.192F};
constexpr Vec2 kCornerInset{130, 130};
constexpr float kCloseReach = 220;

// The story, in seconds. A video of another length plays it faster or slower.
constexpr float kStoryLength = 5;
// Must ascend, as DrawTank lets the latest shot fired set the recoil. The last hit, at 2.19, comes
// before the braking, so the walls roll in at full speed.
constexpr std::array kShots{0.45F, 1.25F, 2.05F};
constexpr float kShotFlight = 0.14F;
constexpr float kBraking = 2.6F;
constexpr float kArrival = 3.3F;
constexpr float kOpening = 3.45F;

// The stage, in units.
constexpr float kSpeed = 1000;
constexpr float kHorizon = -250;
constexpr float kRoad = -520;
constexpr float kTankX = -370;
constexpr Vec2 kMuzzle{kTankX + 350, kRoad + 350};
constexpr float kHitX = 450;
constexpr float kChestX = 360;
constexpr float kBrickHeight = 190;
constexpr float kGravity = 3600;

// 0 before `from`, 1 after `to`.
float Progress(float time, float from, float to) {
  // The span is a divisor, so `to` must lie after `from`.
  return std::clamp((time - from) / (to - from), 0.0F, 1.0F);
}

// How far the tank has driven.
float Travelled(float time) {
  const float braked = Progress(time, kBraking, kArrival);
  // Speed falls evenly to 0 while braking, and the distance is its integral, b - b * b / 2. The
  // whole drive is 1000 * (2.6 + 0.7 / 2) = 2950 units, and it stays there after the arrival.
  return kSpeed * (std::min(time, kBraking) + (kArrival - kBraking) * braked * (1 - braked / 2));
}

// One frame of the story.
class Film {
 public:
  Film(Canvas& canvas, std::span<const Sprite> sprites, Vec2 view, float time)
      : canvas_(canvas), sprites_(sprites), view_(view), time_(time) {}

  void DrawStory() {
    DrawLandscape();
    DrawChest();
    DrawTank();
    for (const float shot : kShots) DrawWall(shot);
    DrawCoins();
    // Comes last to cover the whole scene: solid ink at 0, clear from 0.2 seconds on.
    Fill(Rect::Around({}, view_), kInk.Faded(1 - Progress(time_, 0, 0.2F)));
  }

  void DrawControls(float seconds_left) {
    const Vec2 badge{kCornerInset.x - view_.x / 2, view_.y / 2 - kCornerInset.y};
    const Vec2 close = VideoCloseButton(view_).centre();
    Rect bar{badge + Vec2{0, -22}, {close.x - 120, badge.y + 22}};
    Fill(bar, kInk.Faded(0.7F));
    // The gold lies inside the dark bar, and starts 70 to the right to leave room for the badge.
    bar = {bar.min + Vec2{70, 8}, bar.max - Vec2{8, 8}};
    bar.max.x = std::lerp(bar.min.x, bar.max.x, time_ / kStoryLength);
    Fill(bar, kGold);
    Put("Video/badge", badge);
    Put("Video/close", close);

    constexpr float kSize = 100;
    // Rounded up and held at 1 or more: 4.2 seconds left reads 5, and a video past its end still
    // reads 1.
    const std::string count = Concat(std::max(static_cast<int>(std::ceil(seconds_left)), 1));
    const float width = canvas_.TextWidth(count, FontFace::Simplified) * kSize;
    canvas_.Draw(TextLine{count, FontFace::Simplified, badge - Vec2{width / 2, kSize * 0.36F},
                          kSize, kWhite, 8, kInk});
  }

 private:
  struct Pose {
    float scale = 1;
    float angle = 0;
    int frame = 0;
    float opacity = 1;
  };

  void DrawLandscape() {
    Stretch("Video/sky", {{-view_.x / 2, kHorizon}, view_ / 2});
    Put("Video/sun", {250, 330});
    // Farther rows scroll by a smaller share of the distance driven, which gives depth. The clouds
    // also drift by time, so they go on moving once the tank has stopped.
    Repeat("Video/clouds", 700, Travelled(time_) * 0.06F + time_ * 25);
    Repeat("Video/mesas", kHorizon, Travelled(time_) * 0.15F);
    Repeat("Video/bushes", kHorizon, Travelled(time_) * 0.55F);
    Repeat("Video/ground", kHorizon, Travelled(time_));
  }

  void DrawTank() {
    float recoil = 0;
    for (const float shot : kShots) {
      if (time_ >= shot) recoil = 1 - Progress(time_, shot, shot + 0.3F);
    }
    const float pace = 1 - Progress(time_, kBraking, kArrival);
    constexpr int kPuffs = 5;
    for (int puff = 0; puff < kPuffs; ++puff) {
      // Each puff lives its life 1.8 times a second, a fifth of a life apart from the next, so the
      // trail has no visible beat.
      const float age = std::fmod(time_ * 1.8F + static_cast<float>(puff) / kPuffs, 1.0F);
      Put("Video/dust", {kTankX - 210 - 220 * age, kRoad + 20 + 90 * age},
          {.scale = 0.4F + 0.6F * age, .opacity = (1 - age * age) * pace});
    }
    // Four hops, 60 units high, between the opening and the end; the absolute value turns each
    // half wave into a hop.
    const float cheer = std::abs(std::sin(Progress(time_, kOpening, kStoryLength) * 4 * kPi)) * 60;
    const Vec2 place{kTankX - 30 * recoil, kRoad + 5 * pace * std::sin(time_ * 30) + cheer};
    Put("Video/shadow", {place.x, kRoad});
    Put("Video/barrel", place + Vec2{-50 * recoil, 0});
    // The frame follows the distance and not the time, so it stands still with the tank. Put wraps
    // the growing number.
    Put("Video/tank", place, {.frame = static_cast<int>(Travelled(time_) / 30)});
    // True for the first 0.12 seconds after a shot.
    if (recoil > 0.6F) Put("Video/blast", kMuzzle + Vec2{-40, 0}, {.scale = 0.45F * recoil});
  }

  // A wall rolls in, the shell fired at `shot` meets it, and its blocks fly.
  void DrawWall(float shot) {
    const float hit = shot + kShotFlight;
    // Solved backwards so that the wall stands exactly at kHitX when hit: the first one, hit at
    // 0.59, starts at 450 + 590 = 1040.
    const float x = kHitX + Travelled(hit) - Travelled(time_);
    const float since = std::max(time_ - hit, 0.0F);
    if (since == 0) Put("Video/shadow", {x, kRoad}, {.scale = 0.55F});
    // The same seed in each frame gives every block the same speed and spin throughout its flight.
    // Adding or moving a draw changes the flights after it.
    Generator chance(static_cast<uint64_t>(shot * 100));
    for (int level = 0; level < 3; ++level) {
      const auto height = static_cast<float>(level);
      const Vec2 speed{1100 + 900 * chance.Value(), 700 + 600 * height};
      // Until the hit `since` is 0, so throw, spin and fading vanish and the blocks stand stacked,
      // their places 95, 285 and 475 above the road.
      Put("Video/brick", Thrown({x, kRoad + kBrickHeight * (height + 0.5F)}, speed, since),
          {.angle = since * (4 - 12 * chance.Value()), .opacity = 1 - Progress(since, 0.5F, 0.7F)});
    }
    if (time_ >= shot && time_ < hit) {
      Put("Video/shell", Lerp(kMuzzle, {kHitX - 100, kMuzzle.y}, Progress(time_, shot, hit)));
    }
    if (since > 0) {
      Put("Video/blast", {kHitX - 200 * since, kMuzzle.y},
          {.scale = 0.5F + 0.9F * std::sqrt(Progress(since, 0, 0.25F)),
           .angle = shot,
           .opacity = 1 - Progress(since, 0.2F, 0.4F)});
    }
  }

  void DrawChest() {
    // Placed like the walls, but to stand at kChestX when the tank has stopped.
    const Vec2 place{kChestX + Travelled(kArrival) - Travelled(time_), kRoad};
    const float open = Progress(time_, kOpening, kOpening + 0.3F);
    // Grows from 3.0 seconds to the opening at 3.45, then drops to 0 as the lid goes up.
    const float rattle = open == 0 ? Progress(time_, kArrival - 0.3F, kOpening) : 0;
    Put("Video/rays", place + Vec2{0, 260}, {.scale = open, .angle = time_ * 0.6F});
    Put("Video/shadow", place, {.scale = 0.85F});
    Put("Video/chest", place,
        {.scale = 1 + 0.15F * std::sin(open * kPi),
         .angle = 0.07F * rattle * std::sin(time_ * 50),
         .frame = open > 0 ? 1 : 0});
  }

  void DrawCoins() {
    Generator chance(1);
    for (int coin = 0; coin < 48; ++coin) {
      // The first coin leaves at 3.45 and the last at 3.45 + 47 * 0.03 = 4.86, just before the
      // story ends.
      const float age = time_ - kOpening - static_cast<float>(coin) * 0.03F;
      const Vec2 speed{350 - 1250 * chance.Value(), 2000 + 1300 * chance.Value()};
      if (age < 0) continue;
      Put("Video/coin", Thrown({kChestX, kRoad + 280}, speed, age),
          {.frame = coin + static_cast<int>(age * 14)});
    }
  }

  static Vec2 Thrown(Vec2 from, Vec2 speed, float age) {
    // A closed formula, so no earlier frame is needed: thrown up at 2000, a coin peaks after 0.56
    // seconds, 556 units higher.
    return from + speed * age - Vec2{0, kGravity * age * age / 2};
  }

  const Sprite* Find(std::string_view name) const {
    const auto found = std::ranges::find(sprites_, name, &Sprite::name);
    return found == sprites_.end() ? nullptr : &*found;
  }

  void Put(std::string_view name, Vec2 place) { Put(name, place, Pose{}); }
  void Put(std::string_view name, Vec2 place, Pose pose) {
    const Sprite* sprite = Find(name);
    if (!sprite) return;
    // Builds the sprite's own axes, turned and scaled, so that its origin lands on `place` and
    // both act around that point. A missing sprite is skipped, and the frame wraps by the sprite's
    // count.
    const Vec2 right = Heading(pose.angle) * pose.scale;
    const Vec2 up{-right.y, right.x};
    const Vec2 corner = sprite->centre - sprite->size / 2;
    canvas_.Draw(Quad{.sprite = sprite,
                      .frame = pose.frame % sprite->frames,
                      .origin = place + right * corner.x + up * corner.y,
                      .across = right * sprite->size.x,
                      .up = up * sprite->size.y,
                      .tint = kWhite.Faded(pose.opacity)});
  }

  // A row of a sprite across the view, moved left by `scroll`.
  void Repeat(std::string_view name, float y, float scroll) {
    const Sprite* sprite = Find(name);
    if (!sprite) return;
    const float width = sprite->size.x;
    // Starts up to one tile beyond the left edge of the largest view, so scrolling opens no gap
    // there: with tiles of 400, a scroll of 900 shifts by 100. `scroll` must not be negative, as
    // fmod keeps the sign.
    const float start = -Viewport::kLargestSize.x / 2 - std::fmod(scroll, width);
    for (int tile = 0; start + width * static_cast<float>(tile) < view_.x / 2; ++tile) {
      Put(name, {start + width * static_cast<float>(tile), y});
    }
  }

  void Stretch(std::string_view name, Rect area) { Fill(area, kWhite, Find(name)); }

  void Fill(Rect area, Color color, const Sprite* sprite = nullptr) {
    canvas_.Draw(Quad{.sprite = sprite,
                      .origin = area.min,
                      .across = {area.size().x, 0},
                      .up = {0, area.size().y},
                      .tint = color});
  }

  Canvas& canvas_;
  std::span<const Sprite> sprites_;
  Vec2 view_;
  float time_;
};

}  // namespace

Rect VideoCloseButton(Vec2 view) {
  // Reaches 110 each way from a centre 130 inside the corner, so 20 units stay free at both edges.
  // DrawControls puts the picture at this centre.
  return Rect::Around(view / 2 - kCornerInset, {kCloseReach, kCloseReach});
}

void DrawVideo(Canvas& canvas, std::span<const Sprite> sprites, Vec2 view,
               const VideoStandIn& video) {
  const auto shown = static_cast<float>(video.secondsShown());
  const auto length = static_cast<float>(video.script.length);
  // Four seconds into a video of ten is second 2 of the story. Past the end the last moment stays.
  // The length must be above 0.
  Film film(canvas, sprites, view, Progress(shown, 0, length) * kStoryLength);
  canvas.BeginFrame();
  film.DrawStory();
  // Takes the video's own seconds, not the story's, so the countdown is true at any length.
  film.DrawControls(length - shown);
  canvas.EndFrame();
}

}  // namespace redoubt
