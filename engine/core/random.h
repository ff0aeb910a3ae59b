#pragma once

#include <cstdint>

namespace engine {

/// The next number of a sequence that the operating system's random source seeds.
std::uint32_t randomNumber();

/// A value within `spread` of `middle`, either way.
float randomAround(float middle, float spread);

/// Makes the sequence repeatable.
void seedRandom(std::uint32_t seed);

}  // namespace engine
