#pragma once

#include <cstdint>
#include <cstring>

namespace redoubt {

// Sixteen bytes that the compiler works on at once, with whatever the processor has for that.
using Bytes = uint8_t __attribute__((vector_size(16)));
using Shorts = uint16_t __attribute__((vector_size(16)));
using Pixels = uint32_t __attribute__((vector_size(16)));
using Pairs = uint64_t __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));

inline constexpr int kLanes = 4;

// The same bytes, divided differently.
template <class To, class From>
inline To As(From lanes) {
  return __builtin_bit_cast(To, lanes);
}

inline Pixels LoadPixels(const uint32_t* from) {
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}

inline void StorePixels(uint32_t* to, Pixels pixels) { std::memcpy(to, &pixels, sizeof pixels); }

inline bool AllZero(Pixels pixels) { return (As<Pairs>(pixels)[0] | As<Pairs>(pixels)[1]) == 0; }

}  // namespace redoubt
