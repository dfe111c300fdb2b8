// How the contact step grows with the field: the triggers of a real battle are filmed, and the film
// is played on one field and on ten side by side.

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/contact/contacts.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/journey.h"
#include "playtest/stage_play.h"

namespace redoubt {
namespace {

// For each step, where each trigger lies; none while it is switched off.
using Film = std::vector<std::vector<std::optional<Patch>>>;

Film FilmTriggers(const Bench& bench) {
  constexpr size_t kLongestFilm = 1200;
  Film film;
  std::map<const Trigger*, size_t> numbers;
  Driver game(bench.options);
  PassLogo(game);
  EquipEverything();
  bench.Play(game, bench.stages.front(), [&](const auto& frame) {
    frame();
    if (film.size() == kLongestFilm) return;
    auto& shapes = film.emplace_back();
    for (const Object* object : Driver::ShownObjects()) {
      for (const auto& component : object->components()) {
        const auto* trigger = dynamic_cast<const Trigger*>(component.get());
        if (trigger == nullptr || !trigger->running()) continue;
        const size_t number = numbers.try_emplace(trigger, numbers.size()).first->second;
        shapes.resize(numbers.size());
        shapes[number] = trigger->Shape();
      }
    }
  });
  for (auto& shapes : film) shapes.resize(numbers.size());
  return film;
}

void Pose(Trigger& trigger, const std::optional<Patch>& shape, Vec2 field) {
  trigger.SetEnabled(shape.has_value());
  if (!shape) return;
  trigger.size = {Length(shape->across), Length(shape->up)};
  trigger.object().SetPosition(field + shape->origin + (shape->across + shape->up) / 2);
  trigger.object().SetAngle(Degrees(std::atan2(shape->across.y, shape->across.x)));
}

// The median time of a step.
double PlayFilm(const Film& film, int fields) {
  constexpr int kFieldsPerRow = 5;
  constexpr Vec2 kFieldSpacing{2560, 3072};
  Driver game;
  game.Boot();
  const size_t per_field = film.front().size();
  std::vector<Trigger*> triggers;
  while (triggers.size() < per_field * fields)
    triggers.push_back(&Object::Create("").Add<Trigger>());

  Timings steps(BenchClock::Wall);  // The thread's clock takes too long to read.
  for (const auto& shapes : film) {
    for (int field = 0; field < fields; ++field) {
      const auto [row, column] = std::div(field, kFieldsPerRow);
      const Vec2 place =
          Scaled(kFieldSpacing, {static_cast<float>(column), static_cast<float>(row)});
      for (size_t i = 0; i < per_field; ++i)
        Pose(*triggers[field * per_field + i], shapes[i], place);
    }
    steps.Time([] { Contacts::Get().Step(); });
  }
  return steps.Median();
}

}  // namespace

void MeasureContactScaling(const Bench& bench) {
  const Film film = FilmTriggers(bench);
  // By turns, and the middle ratio of several, since the machine's speed drifts.
  std::array<double, 7> ratios{};
  for (double& ratio : ratios) {
    const double one = PlayFilm(film, 1);
    ratio = PlayFilm(film, 10) / one;
  }
  std::ranges::sort(ratios);
  Report("contact_step_us", PlayFilm(film, 1) * 1000);
  Report("scaling_ratio", ratios[ratios.size() / 2]);
}

}  // namespace redoubt
