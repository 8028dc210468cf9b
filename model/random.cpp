/*
 * Hands out uniform random integers from one shared Mersenne Twister, seeded once from
 * std::random_device on first use, unless a source given to setRandomSource takes over.
 */
#include "model/random.hpp"

#include <random>

namespace tess {

namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
std::function<int(int, int)>& customSource() {
    static std::function<int(int, int)> source;
    return source;
}
}  // namespace

int randomBetween(int lo, int hi) {
    // A replacement source wins, so seeding then has no effect.
    if (customSource()) return customSource()(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(generator());
}

void setRandomSeed(unsigned seed) { generator().seed(seed); }

void setRandomSource(std::function<int(int, int)> source) { customSource() = std::move(source); }

}  // namespace tess
