#pragma once

namespace engine {

/// Spends real time in frames of a fixed length.
class FramePacer {
public:
    explicit FramePacer(double frameSeconds) : frameSeconds_(frameSeconds) {}

    /// How long to sleep until the next frame is due, when so much has passed since the last call of spend().
    double waitAfter(double elapsed) const;
    /// How many frames to run before the next draw: at most three, and what is owed beyond that is dropped.
    int spend(double elapsed);

private:
    double frameSeconds_;
    double owed_ = 0;
};

}  // namespace engine
