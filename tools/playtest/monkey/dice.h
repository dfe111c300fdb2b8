#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/core/generator.h"

namespace redoubt {

// The monkey's source of chance. It is apart from the game's, so that neither disturbs the other.
class Dice : public Generator {
 public:
  using Generator::Generator;

  bool OneIn(int count) { return Range(0, count) == 0; }
  float Between(float low, float high) { return low + (high - low) * Value(); }
  // Whether something that happens about once in `period` happens within `seconds`.
  bool Every(double period, double seconds) { return Value() * period < seconds; }

  template <class List>
  auto Pick(const List& list) {
    return *(std::begin(list) + Range(0, static_cast<int>(std::size(list))));
  }
  template <class T>
  T Pick(std::initializer_list<T> list) {
    return Pick<std::initializer_list<T>>(list);
  }
};

}  // namespace redoubt
