// The program's random integers. Tests replace the source to pick outcomes.
#pragma once

#include <functional>

namespace tess {

// A uniform integer from lo to hi, both included.
int randomBetween(int lo, int hi);

// Restarts the default generator from a seed.
void setRandomSeed(unsigned seed);

// Replaces the generator; an empty function restores the default one.
void setRandomSource(std::function<int(int lo, int hi)> source);

}  // namespace tess
