/*
 * Draws every number from one shared generator, seeded at its first use, so that a single call of
 * seedRandom() makes both kinds of draw repeatable.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

std::uint32_t randomNumber() {
    return static_cast<std::uint32_t>(generator()());
}

float randomAround(float middle, float spread) {
    return middle + spread * std::uniform_real_distribution<float>(-1, 1)(generator());
}

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

}  // namespace engine
