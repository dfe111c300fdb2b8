#include "engine/system/random.h"

#include "engine/engine.h"
#include "engine/host/platform.h"

namespace redoubt {
namespace {

Generator Fresh() { return Generator(Engine::platform().RandomBits()); }

}  // namespace

int Random::Range(int min, int end) { return Fresh().Range(min, end); }
float Random::Between(float min, float max) { return min + (max - min) * Fresh().Value(); }

Generator Random::FromClock() { return Generator(Engine::platform().TickCount()); }

// An identifier is random bits, and so is its hash.
Generator Random::FromNewId() { return Fresh(); }

}  // namespace redoubt
