#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A spray of small pictures, described by a property list. It removes itself when the last one has faded.
///
/// The list's keys; a range is two numbers between which each particle draws its own:
///   texture, count          the picture, and how many in all
///   colors                  "#rrggbb" strings, one drawn for each particle
///   life, size, speed       ranges: seconds, points across, points a second
///   emitSeconds             over how long they are born; all at once if left out
///   direction               range, degrees anticlockwise from +x; all round if left out
///   radius, spin            ranges: points from the emitter at birth, degrees a second
///   drag, gravity, endScale speed lost a second as a factor; [x, y] in points a second squared; last size over first
///   trail                   true leaves particles where they were born when the emitter moves
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    /// Reads the list and its picture now, so that no frame of play has to.
    static void preload(std::string_view file);
    /// Forgets the lists that were read.
    static void forgetAll();

    void update(float seconds) override;
    std::string_view pictureName() const override;

    struct Recipe;

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 birthplace;  // the emitter's, on the screen
        float age;
        float life;
        float size;
        float angle;
        float spin;
        Color color;
    };

    void emit();

    std::shared_ptr<const Recipe> recipe_;
    std::vector<Particle> particles_;
    int emitted_ = 0;
    float elapsed_ = 0;
};

}  // namespace engine
