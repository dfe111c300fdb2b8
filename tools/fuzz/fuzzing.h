#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "playtest/driver.h"

namespace redoubt {

// What a fuzzer does with one input. Each program defines it, and includes this header once.
void Fuzz(Driver& game, std::string_view text);

inline void Demand(bool holds, const char* otherwise) {
  if (!holds) Fatal(otherwise);
}

}  // namespace redoubt

// One booted game serves all inputs, and is never ended.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static redoubt::Driver* const game = [] {
    auto* booted = new redoubt::Driver();
    booted->Boot();
    return booted;
  }();
  redoubt::Fuzz(*game, {reinterpret_cast<const char*>(bytes), size});
  game->TakeErrors();
  return 0;
}
