/*
 * Holds the life of one game run: the constructor registers the engine as the current one, Frame
 * moves the game on by one turn, and the destructor takes the run down. The static accessors reach
 * the engine through that one pointer, so calling them outside its life ends in Fatal. What Local
 * creates queues its deletion here and goes with the engine.
 */
#include "engine/engine.h"

#include "engine/contact/contacts.h"
#include "engine/content/library.h"
#include "engine/draw/animation_player.h"
#include "engine/draw/camera.h"
#include "engine/draw/glide.h"
#include "engine/draw/renderer.h"
#include "engine/host/platform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/system/clock.h"
#include "engine/system/input_state.h"
#include "engine/system/preference_table.h"

namespace redoubt {
namespace {

Engine* current_engine = nullptr;

Engine& Current() {
  if (current_engine == nullptr) Fatal("no engine is running");
  return *current_engine;
}

void FitCamera() {
  if (Camera* camera = Camera::Main()) camera->FitView();
}

}  // namespace

Engine::Engine(Platform& platform, EngineRules rules) : platform_(platform), rules_(rules) {
  if (current_engine != nullptr) Fatal("an engine is running already");
  current_engine = this;
  Clock::Get();
  Library::Get();
}

Engine::~Engine() {
  World& world = World::Get();
  // Hooks that run while one root is cleared may spawn objects under either, so this repeats until
  // both are empty.
  while (!world.sceneRoot().children().empty() || !world.keptRoot().children().empty()) {
    world.Clear(world.sceneRoot());
    world.Clear(world.keptRoot());
  }
  // Commit follows the clearing, so preferences that the last hooks changed are still written;
  // Flush then waits for the disk.
  PreferenceTable::Get().Commit();
  platform_.saves().Flush();
  platform_.canvas().Expect({});
  platform_.speaker().Expect({});
  // Last made goes first. Each entry is popped before it runs, and the engine is still current, so
  // a clean-up may register another one.
  while (!clean_ups_.empty()) {
    const auto clean_up = clean_ups_.back();
    clean_ups_.pop_back();
    clean_up();
  }
  current_engine = nullptr;
}

Platform& Engine::platform() { return Current().platform_; }
const EngineRules& Engine::rules() { return Current().rules_; }
void Engine::AtEnd(void (*clean_up)()) { Current().clean_ups_.push_back(clean_up); }

void Engine::Frame() {
  Clock& clock = Clock::Get();
  World& world = World::Get();
  Scheduler& scheduler = Scheduler::Get();

  clock.BeginFrame();
  InputState::Get().BeginFrame();
  FitCamera();
  clock.AdvanceGameTime();

  world.RunFirstFrameHooks();
  Glide::BeforeSteps();
  int steps = 0;
  // A frame may take no step or several, as the clock decides.
  for (; clock.TakeStep(); ++steps) {
    world.RunStepHooks();
    Contacts::Get().Step();
  }
  world.RunFrameHooks();

  scheduler.RunCalls();
  scheduler.ResumeTimed();
  Local<Animations>().Advance();
  scheduler.ResumeAtEndOfFrame();
  world.RunFirstFrameHooks();  // Nothing is drawn before it has had this hook.
  world.FreeDestroyed();
  Glide::AfterFrame(steps);

  if (platform_.WantsDrawing()) Draw();
  Scenes::AdvanceLoads();
  Library::Get().ReadQueued();
  PreferenceTable::Get().Commit();
}

void Engine::Draw() {
  FitCamera();
  Local<Renderer>().DrawScene(platform_.canvas());
}

}  // namespace redoubt
