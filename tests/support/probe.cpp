/*
 * Gives engine tests a component that logs its hooks as text and runs the callbacks a test has
 * set, and a helper that spawns an object from JSON. The probes write to one shared Notebook in
 * call order, so a test can check the order of events across objects, and Take empties it between
 * checks.
 */
#include "support/probe.h"

#include <stdexcept>

#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "engine/engine.h"
#include "platform/headless_platform.h"
#include "playtest/driver.h"

namespace redoubt {
namespace {

struct Notebook {
  Probe::Notes notes;
};

}  // namespace

COMPONENT(Probe) {
  FIELDS(number, friendObject, notesLife);
  HANDLERS(Ping, Down, Up, Hide);
}

// The exchange leaves an empty list behind, so a second call straight after returns nothing.
Probe::Notes Probe::Take() { return std::exchange(Engine::Local<Notebook>().notes, {}); }

Probe& Probe::Make(const std::string& name, Vec2 position, Object* parent) {
  Object& object = Object::Create(name, parent);
  object.SetPosition(position);
  object.Add<Trigger>();
  return object.Add<Probe>();
}

void Probe::Note(const std::string& what) const {
  Engine::Local<Notebook>().notes.push_back(object().name() + " " + what);
}

void Probe::OnCreate() {
  if (notesLife) Note(Concat("create ", number));
}

void Probe::OnEnable() {
  if (notesLife) Note("enable");
}

// The note comes before the callback, so whatever onDisable notes stands after "disable".
void Probe::OnDisable() {
  if (notesLife) Note("disable");
  if (onDisable) onDisable();
}

void Probe::OnFirstFrame() {
  if (notesLife) Note("first");
}

void Probe::OnStep() {
  if (onStep) onStep();
}

void Probe::OnFrame() {
  if (notesLife) Note("frame");
  if (onFrame) onFrame();
}

// Contacts are noted even while notesLife is off; that flag covers just the life-cycle hooks.
void Probe::OnEnter(Trigger& other) {
  Note("enter " + other.object().name());
  if (onEnter) onEnter(other);
}

void Probe::OnExit(Trigger& other) { Note("exit " + other.object().name()); }

Object& SpawnJson(Driver& game, const std::string& json) {
  // A file is parsed only once, so each template of a run needs a name of its own.
  struct Spawns {
    int count = 0;
  };
  // The first template is "Prefabs/Test", the second "Prefabs/Test2".
  const int number = ++Engine::Local<Spawns>().count;
  const std::string path = number == 1 ? "Prefabs/Test" : Concat("Prefabs/Test", number);
  game.platform().AddFile(path + ".json", json);
  const Blueprint* blueprint = Resources::LoadTemplate(path);
  if (blueprint == nullptr) throw std::runtime_error(game.errors().back());
  Object& object = Instantiate(*blueprint);
  return object;
}

}  // namespace redoubt
