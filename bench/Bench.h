#pragma once

#include "harness/Harness.h"

namespace pelmora {

/// Calls of operator new so far, on any thread.
size_t allocationCount();

void registerSpriteBenchmarks(Harness& game);
void registerFrameBenchmarks(Harness& game);

}  // namespace pelmora
