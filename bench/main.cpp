#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "Bench.h"

namespace {

std::atomic<size_t> allocations;

}  // namespace

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

size_t pelmora::allocationCount() {
    return allocations;
}

int main(int count, char** arguments) {
    // Each benchmark plays a fixed number of frames as one batch, and once is enough.
    std::string once = "--benchmark_min_time=0.001";
    std::vector<char*> words(arguments, arguments + count++);
    words.insert(words.begin() + 1, once.data());
    benchmark::Initialize(&count, words.data());
    if (benchmark::ReportUnrecognizedArguments(count, words.data())) return 1;
    pelmora::Harness game;
    game.wait(3);  // into the intro, as before any real game
    pelmora::registerSpriteBenchmarks(game);
    pelmora::registerFrameBenchmarks(game);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
