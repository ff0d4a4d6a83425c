/*
 * Supplies random numbers and time from one shared Sources. A main generator serves the general
 * draws, and a second one can be reseeded without disturbing it. The calendar reads the wall clock
 * until seedChance gives it a start; from then on it moves with the clock that advanceClock
 * pushes.
 */
#include "engine/core/Chance.h"

#include <ctime>
#include <optional>
#include <random>

#include "engine/core/Service.h"

namespace engine {
namespace {

struct Sources {
    RandomGenerator main{std::random_device{}()};
    RandomGenerator deal{main.next()};
    std::optional<uint32_t> calendarStart;
    double clock = 0;
};

Sources& sources() {
    return service<Sources>();
}

}  // namespace

uint32_t RandomGenerator::next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomGenerator::between(float low, float high) {
    // The top 24 bits fit a float exactly. Between 0 and 10, a draw of 0x80000000 gives 8388608 ×
    // 10 / 2^24 = 5.
    return low + (high - low) * static_cast<float>(next() >> 8) * 0x1p-24f;
}

void seedChance(uint64_t seed) {
    sources().main = RandomGenerator(seed);
    // The first draw seeds the deal and the second the calendar, so swapping them changes what a
    // seed yields.
    seedDeal(randomBits());
    sources().calendarStart = randomBits() >> 1;
}

uint32_t randomBits() {
    return sources().main.next();
}

int randomBelow(int limit) {
    // The limit must be above 0, as it divides.
    return static_cast<int>(randomBits() % static_cast<uint32_t>(limit));
}

bool randomBit() {
    return (randomBits() & 1) != 0;
}

void seedDeal(uint32_t seed) {
    sources().deal = RandomGenerator(seed);
}

int dealNumber() {
    return static_cast<int>(sources().deal.next() >> 1);
}

double dealFraction() {
    return dealNumber() * 0x1p-31;
}

uint32_t calendarTime() {
    const auto& start = sources().calendarStart;
    return start ? *start + static_cast<uint32_t>(clockSeconds()) : static_cast<uint32_t>(std::time(nullptr));
}

double clockSeconds() {
    return sources().clock;
}

void advanceClock(double seconds) {
    sources().clock += seconds;
}

}  // namespace engine
