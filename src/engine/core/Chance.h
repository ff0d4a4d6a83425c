#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A small, fast generator (SplitMix64) that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state_(seed) {}

    uint32_t next();
    float between(float low, float high);

private:
    uint64_t state_;
};

/// Makes both generators and the calendar repeatable. Until it is called they follow the machine.
void seedChance(uint64_t seed);

// The main generator.
uint32_t randomBits();
/// 0 to limit − 1.
int randomBelow(int limit);
bool randomBit();

/// Takes any one item out of a pool that is not empty.
template <class T>
T takeRandom(std::vector<T>& pool) {
    const auto drawn = pool.begin() + randomBelow(static_cast<int>(pool.size()));
    T item = std::move(*drawn);
    pool.erase(drawn);
    return item;
}

// The second generator, which games may reseed.
inline constexpr int kDealMax = 0x7FFFFFFF;
void seedDeal(uint32_t seed);
/// 0 to kDealMax.
int dealNumber();
/// From 0 up to but not including 1.
double dealFraction();

/// Seconds since 1970. After seedChance it moves with the frames instead of the wall clock.
uint32_t calendarTime();

/// Seconds of frames run so far, paused ones included. The director advances it.
double clockSeconds();
void advanceClock(double seconds);

}  // namespace engine
