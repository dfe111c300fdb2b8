/*
 * Couples a simulated platform with the engine and steps both frame by frame. Boot builds the two,
 * Open starts a scene, and every way of running time ends in Frame, which moves the clock on and
 * then lets the engine take its turn. Input is only handed to the platform, so it needs a later
 * frame to show an effect. Lookups walk the world's two object trees afresh at each call.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/host/viewport.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "platform/headless_platform.h"

namespace redoubt {
namespace {

using Kind = InputEvent::Kind;

// Adds a parent before its children. A child that is skipped takes its whole subtree with it.
void Collect(const Object& parent, bool only_shown, std::vector<Object*>& objects) {
  for (Object* child : parent.children()) {
    if (child->destroyed() || (only_shown && !child->activeInScene())) continue;
    objects.push_back(child);
    Collect(*child, only_shown, objects);
  }
}

std::vector<Object*> Objects(bool only_shown) {
  std::vector<Object*> objects;
  Collect(World::Get().sceneRoot(), only_shown, objects);
  Collect(World::Get().keptRoot(), only_shown, objects);
  return objects;
}

// Matches from the last name upwards: for "ShopBG/Close" the object must be called "Close" and its
// direct parent "ShopBG". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
bool PathEndsWith(const Object* object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (object == nullptr || object->name() != path.substr(slash + 1)) return false;
  return slash == std::string_view::npos || PathEndsWith(object->parent(), path.substr(0, slash));
}

}  // namespace

Driver::Driver(Options options)
    : options_(std::move(options)), saves_(std::make_unique<MemorySaveStore>()) {
  outer_listener_ = Log::Redirect([this](LogLevel level, const std::string& line) {
    constexpr size_t kLongestLog = 20000;  // Hours of play must not fill the memory.
    // Drops the older 10000 lines at once, so that the costly shift doesn't come with every new
    // line. Errors are kept apart and survive this.
    if (log_.size() == kLongestLog) log_.erase(log_.begin(), log_.begin() + kLongestLog / 2);
    log_.push_back(line);
    if (level == LogLevel::Error) errors_.push_back(line);
  });
}

Driver::~Driver() {
  // The engine goes while this listener is still in place, so what it logs on its way out is still
  // recorded here.
  Quit();
  Log::Redirect(std::move(outer_listener_));
}

void Driver::Boot() {
  // The old engine holds a reference to the old platform, so it must be gone before platform_ is
  // replaced below.
  Quit();
  HeadlessPlatform::Options options{.dataFolder = DataFolder::BesideProgram(),
                                    .seed = options_.seed,
                                    .window = options_.window,
                                    .locale = options_.locale,
                                    .saves = options_.saves ? options_.saves : saves_.get(),
                                    .drawing = options_.drawing};
  if (local_time_ != 0) options.localTime = local_time_;
  platform_ = std::make_unique<HeadlessPlatform>(options);
  engine_ = std::make_unique<Engine>(*platform_, GameRules());
}

void Driver::Open(const std::string& scene) {
  if (!engine_) Boot();
  StartGame(scene);
  Frame();
}

void Driver::Quit() {
  if (!engine_) return;
  engine_.reset();
  // The platform outlives the engine here, so its clock can still be read, and so can its records
  // until the next Boot.
  local_time_ = platform_->LocalTime();
}

HeadlessPlatform& Driver::platform() { return *platform_; }

void Driver::Frame(double seconds) {
  platform_->Advance(seconds);
  const auto frame = [this] { engine_->Frame(); };
  // The clock has already moved by now, so a runner times only the engine's work. It must call the
  // frame it is given, or the engine misses that step.
  runner_ ? runner_(frame) : frame();
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Driver::Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
  // Asks before each frame, so a condition that already holds costs none. The default 10 seconds
  // allow 600 frames, and the return asks once more after the last.
  for (auto frames = std::lround(seconds * 60); frames > 0 && !done(); --frames) Frame();
  return done();
}

void Driver::Touch(Kind kind, Vec2 point, int finger) {
  if (finger >= std::ssize(fingers_)) fingers_.resize(finger + 1);
  // Remembered because Release is given no point and lifts the finger where it was last.
  fingers_[finger] = point;
  platform_->Inject({.kind = kind,
                     .finger = finger,
                     .point = Viewport(platform_->WindowPixels()).ToPixels(point)});
}

void Driver::Press(Vec2 point, int finger) { Touch(Kind::FingerDown, point, finger); }
void Driver::Move(Vec2 point, int finger) { Touch(Kind::FingerMove, point, finger); }
void Driver::Release(int finger) { Touch(Kind::FingerUp, fingers_.at(finger), finger); }
void Driver::KeyDown(Key key) { platform_->Inject({.kind = Kind::KeyDown, .key = key}); }
void Driver::KeyUp(Key key) { platform_->Inject({.kind = Kind::KeyUp, .key = key}); }
void Driver::Type(const std::string& text) {
  platform_->Inject({.kind = Kind::Typed, .text = text});
}

void Driver::Tap(Vec2 point) {
  constexpr int kTappingFinger = 9;  // Not one that a test is holding down.
  Press(point, kTappingFinger);
  Release(kTappingFinger);
  Frames(2);
}

void Driver::TapKey(Key key) {
  KeyDown(key);
  KeyUp(key);
  Frames(2);
}

Vec2 Driver::PointOf(const Object& object) {
  return object.worldPosition().xy() - Camera::ViewCentre();
}

Object* Driver::Find(std::string_view path) {
  Object* hidden = nullptr;
  for (Object* object : Objects(false)) {
    if (!PathEndsWith(object, path)) continue;
    if (object->activeInScene()) return object;
    // The first hidden match is kept only as a fallback, since a shown one may still follow.
    if (hidden == nullptr) hidden = object;
  }
  return hidden;
}

Object& Driver::Get(std::string_view path) {
  Object* object = Find(path);
  if (object == nullptr) throw std::runtime_error(Concat("There is no object ", path));
  return *object;
}

bool Driver::IsShown(std::string_view path) {
  const Object* object = Find(path);
  return object != nullptr && object->activeInScene();
}

std::vector<Object*> Driver::ShownObjects() { return Objects(true); }

int Driver::TimesPlayed(std::string_view clip) {
  return static_cast<int>(std::ranges::count(platform_->playedSounds(), Concat("Audio/", clip)));
}

void Driver::Draw() { engine_->Draw(); }

void Driver::ForgetRecords() {
  // Assigning a new vector gives the memory back, where clear() would keep the capacity.
  for (auto* lines : {&log_, &platform_->playedSounds(), &platform_->analyticsLog()}) {
    *lines = std::vector<std::string>();
  }
}

bool Driver::SavePicture(const std::string& path) {
  Draw();
  return platform_->SavePng(path);
}

}  // namespace redoubt
