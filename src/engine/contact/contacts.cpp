#include "engine/contact/contacts.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace redoubt {

namespace {

// Asks for the cache lines of `thing`, to be at hand a little later.
template <class T>
void FetchSoon(const T& thing) {
  constexpr size_t kLine = 64;
  const auto* first = reinterpret_cast<const char*>(&thing);
  for (size_t at = 0; at < sizeof(T); at += kLine) __builtin_prefetch(first + at);
  __builtin_prefetch(first + sizeof(T) - 1);
}

}  // namespace

Contacts& Contacts::Get() { return Engine::Local<Contacts>(); }

void Contacts::Add(Trigger& trigger) {
  if (free_numbers_.empty()) {
    free_numbers_.push_back(static_cast<int>(bodies_.size()));
    bodies_.emplace_back();
    footprints_.emplace_back();
  }
  trigger.body_ = free_numbers_.back();
  free_numbers_.pop_back();
  bodies_[trigger.body_].trigger = &trigger;
  bodies_[trigger.body_].life = ++lives_;
}

void Contacts::Remove(Trigger& trigger) {
  const int number = std::exchange(trigger.body_, -1);
  Body& body = bodies_[number];
  while (!body.touching.empty()) Part(number, body.touching.front());
  grid_.Move(number, std::exchange(body.cells, {}), {});
  body.trigger = nullptr;
  body.life = 0;
  free_numbers_.push_back(number);
}

void Contacts::Step() {
  FindMoved();
  meetings_.clear();
  for (const int number : moved_) Search(number);
  DeliverExits();
  for (const Meeting& meeting : meetings_) Deliver(meeting);
}

std::vector<Trigger*> Contacts::Upcoming(const Trigger& trigger) const {
  std::vector<Trigger*> upcoming;
  if (trigger.body_ < 0) return upcoming;
  const std::vector<int>& touching = bodies_[trigger.body_].touching;
  const Patch shape = trigger.Shape();
  for (int number = 0; number < std::ssize(bodies_); ++number) {
    Trigger* other = bodies_[number].trigger;
    if (other == nullptr || &other->object() == &trigger.object()) continue;
    if (std::ranges::find(touching, number) != touching.end()) continue;
    if (shape.Overlaps(other->Shape())) upcoming.push_back(other);
  }
  return upcoming;
}

void Contacts::FindMoved() {
  moved_.clear();
  // Each body leads to its trigger and on to its object, which lie anywhere on the heap, and on a
  // crowded field they are not all still in the cache from the step before. So those a few bodies
  // on are asked for while this one is worked out: the triggers first, then their objects.
  constexpr int kAhead = 8;
  const int count = static_cast<int>(bodies_.size());
  for (int number = 0; number < count; ++number) {
    if (number + 2 * kAhead < count) {
      if (const Trigger* later = bodies_[number + 2 * kAhead].trigger) FetchSoon(*later);
    }
    if (number + kAhead < count) {
      if (const Trigger* soon = bodies_[number + kAhead].trigger)
        soon->object().FetchWorldTransform();
    }
    Body& body = bodies_[number];
    if (body.trigger == nullptr) continue;
    const Patch shape = body.trigger->Shape();
    const bool placed = body.cells.columns > 0;
    if (placed && shape == body.shape) continue;

    Footprint& footprint = footprints_[number];
    body.shape = shape;
    footprint.bounds = shape.Bounds();
    const ContactGrid::Span cells = ContactGrid::SpanOf(footprint.bounds);
    grid_.Move(number, std::exchange(body.cells, cells), cells);
    footprint.awaitsSearch = true;
    moved_.push_back(number);
  }
}

// Ends the contacts that a moved body has left, and notes those it has made.
void Contacts::Search(int number) {
  Body& body = bodies_[number];
  Footprint& footprint = footprints_[number];
  footprint.awaitsSearch = false;
  footprint.lastSearch = ++searches_;

  // Where the bodies near lie is known before any of them is looked at: ask for them all first,
  // so that they come in together rather than one after another.
  for (const int other_number : body.touching) {
    FetchSoon(footprints_[other_number]);
    FetchSoon(bodies_[other_number].shape);
  }
  grid_.ForEachCell(body.cells, [&](const std::vector<int>& numbers) {
    for (const int other_number : numbers) FetchSoon(footprints_[other_number]);
  });

  for (size_t i = body.touching.size(); i-- > 0;) {
    const int other_number = body.touching[i];
    Footprint& other = footprints_[other_number];
    other.lastSearch = searches_;
    if (!other.awaitsSearch && !body.shape.Overlaps(bodies_[other_number].shape))
      Part(number, other_number);
  }
  grid_.ForEachCell(body.cells, [&](const std::vector<int>& numbers) {
    for (const int other_number : numbers) {
      Footprint& near = footprints_[other_number];
      // A pair of moved bodies is left to the second of the two searches.
      if (std::exchange(near.lastSearch, searches_) == searches_ || near.awaitsSearch) continue;
      if (!footprint.bounds.Overlaps(near.bounds)) continue;
      const Body& other = bodies_[other_number];
      if (body.shape.Overlaps(other.shape) && &body.trigger->object() != &other.trigger->object())
        meetings_.push_back({number, other_number, body.life, other.life});
    }
  });
}

void Contacts::Part(int first, int second) {
  std::erase(bodies_[first].touching, second);
  std::erase(bodies_[second].touching, first);
  exits_.push_back({bodies_[first].trigger, bodies_[second].trigger});
}

void Contacts::Deliver(const Meeting& meeting) {
  Body& first = bodies_[meeting.first];
  Body& second = bodies_[meeting.second];
  // An earlier handler may have taken one of them away, and even handed it out again.
  if (first.life != meeting.firstLife || second.life != meeting.secondLife) return;
  first.touching.push_back(meeting.second);
  second.touching.push_back(meeting.first);
  Tell(*first.trigger, *second.trigger, &Component::OnEnter);
  DeliverExits();
}

void Contacts::DeliverWaitingExits() {
  while (!exits_.empty()) {
    for (const Parting& parting : std::exchange(exits_, {})) {
      if (parting.first && parting.second)
        Tell(*parting.first, *parting.second, &Component::OnExit);
    }
  }
}

void Contacts::Tell(Trigger& first, Trigger& second, void (Component::*hook)(Trigger&)) {
  for (const auto& [own, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
    const auto& components = own->object().components();
    for (size_t i = 0, count = components.size(); i < count; ++i) {
      if (components[i]->enabled()) (*components[i].*hook)(*other);
    }
  }
}

}  // namespace redoubt
