#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kMostFramesPerDraw = 3;
/// A display this close to the frame rate sets the pace. Otherwise the difference would add up to a visible hitch.
constexpr double kHair = 0.0004;

}  // namespace

double FramePacer::waitAfter(double elapsed) const {
    return std::abs(elapsed - frameSeconds_) < kHair ? 0 : std::max(0.0, frameSeconds_ - owed_ - elapsed);
}

int FramePacer::spend(double elapsed) {
    if (std::abs(elapsed - frameSeconds_) < kHair) return 1;
    const double due = std::floor((owed_ + elapsed) / frameSeconds_);
    owed_ += elapsed - due * frameSeconds_;
    return static_cast<int>(std::min(due, kMostFramesPerDraw));
}

}  // namespace engine
