#pragma once

#include <cstdint>
#include <vector>

#include "engine/contact/contact_grid.h"
#include "engine/contact/trigger.h"

namespace redoubt {

// Finds out which triggers touch, and tells their objects. Only what has moved is tested.
class Contacts {
 public:
  static Contacts& Get();

  void Add(Trigger& trigger);
  // Ends the trigger's contacts; their exits wait for DeliverExits.
  void Remove(Trigger& trigger);

  void Step();
  // The triggers whose contact with `trigger` the next step would begin: those of other objects
  // that overlap it as they all lie now and don't touch it yet. It looks at every running trigger,
  // so it suits a rare question.
  std::vector<Trigger*> Upcoming(const Trigger& trigger) const;
  // Called whenever a handler has returned.
  void DeliverExits() {
    if (!exits_.empty()) DeliverWaitingExits();
  }
  void DropExits() { exits_.clear(); }

 private:
  // A running trigger.
  struct Body {
    Trigger* trigger = nullptr;  // None while the number is free.
    Patch shape;
    ContactGrid::Span cells;
    uint64_t life = 0;  // Tells this use of the number from the others.
    std::vector<int> touching;
  };

  // What a search reads of every body that it comes across. Kept apart from the bodies, so that
  // on a crowded field the searches pass over many of them within few cache lines.
  struct Footprint {
    Rect bounds;
    uint64_t lastSearch = 0;  // The last search that came across it.
    bool awaitsSearch = false;
  };

  struct Meeting {
    int first;
    int second;
    uint64_t firstLife;
    uint64_t secondLife;
  };

  struct Parting {
    Ref<Trigger> first;
    Ref<Trigger> second;
  };

  static void Tell(Trigger& first, Trigger& second, void (Component::*hook)(Trigger&));

  void FindMoved();
  void Search(int number);
  void Part(int first, int second);
  void Deliver(const Meeting& meeting);
  void DeliverWaitingExits();

  std::vector<Body> bodies_;
  std::vector<Footprint> footprints_;  // By the same numbers.
  std::vector<int> free_numbers_;
  ContactGrid grid_;
  std::vector<int> moved_;
  std::vector<Meeting> meetings_;
  std::vector<Parting> exits_;
  uint64_t lives_ = 0;
  uint64_t searches_ = 0;
};

}  // namespace redoubt
