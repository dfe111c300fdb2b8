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

template <class Lanes>
inline Lanes Load(const void* from) {
  Lanes lanes;
  std::memcpy(&lanes, from, sizeof lanes);
  return lanes;
}

template <class Lanes>
inline void Store(void* to, Lanes lanes) {
  std::memcpy(to, &lanes, sizeof lanes);
}

// Sums that stop at 255.
inline Bytes SaturatedSum(Bytes a, Bytes b) { return a + (b < ~a ? b : ~a); }

inline bool AllZero(Pixels pixels) { return (As<Pairs>(pixels)[0] | As<Pairs>(pixels)[1]) == 0; }

}  // namespace redoubt
