/*
 * Runs short-lived sprays of particles from recipes that are read once per file and then shared.
 * Each update gives birth to the particles now due, then moves, ages and erases them, and takes
 * the node off its parent once all have been born and have died. Drawing changes no particle: it
 * works out size, place and fade from the age that update left. A living system keeps hold of its
 * own recipe, so emptying the shared store does not disturb it.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <map>

#include "engine/core/Chance.h"
#include "engine/core/Service.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

/// Decoration has its own generator, so that a change of art never changes a game.
RandomGenerator generator(1);

struct Range {
    float low = 0;
    float high = 0;

    float draw() const { return generator.between(low, high); }
};

// The point's x is the low end and its y the high end.
Range rangeOf(const Value& value, Range otherwise = {}) {
    return value.isNull() ? otherwise : Range{value.asPoint().x, value.asPoint().y};
}

// The casts keep the lowest eight bits: "#ff8000" gives 0xff8000, whose shifts yield 0xff, 0xff80
// cut to 0x80, and 0x00. Text without a hex digit after its first character throws.
Color colorOf(const std::string& hex) {
    const unsigned long bits = std::stoul(hex.substr(1), nullptr, 16);
    return {static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
}

}  // namespace

struct ParticleSystem::Recipe {
    Picture picture;
    int count = 0;
    std::vector<Color> colors;
    Range life, size, speed, direction, radius, spin;
    Vec2 gravity;
    float emitSeconds = 0;
    float drag = 0;
    float endScale = 1;
    bool trail = false;

    // A null list leaves the count at 0 and the picture empty, so the system draws nothing and
    // removes itself at its first update.
    explicit Recipe(const Value& list) {
        if (list.isNull()) return;
        picture = list.at("texture").asString();
        count = list.at("count").asInt();
        for (const Value& color : list.at("colors").asArray()) colors.push_back(colorOf(color.asString()));
        life = rangeOf(list.at("life"));
        size = rangeOf(list.at("size"));
        speed = rangeOf(list.at("speed"));
        direction = rangeOf(list["direction"], {0, 360});
        radius = rangeOf(list["radius"]);
        spin = rangeOf(list["spin"]);
        gravity = list["gravity"].asPoint();
        emitSeconds = list["emitSeconds"].asFloat();
        drag = list["drag"].asFloat();
        endScale = list["endScale"].asFloat(1);
        trail = list["trail"].asBool();
    }
};

namespace {

using Recipes = std::map<std::string, std::shared_ptr<const ParticleSystem::Recipe>, std::less<>>;

std::shared_ptr<const ParticleSystem::Recipe> recipeFor(std::string_view file) {
    auto& recipes = service<Recipes>();
    if (const auto found = recipes.find(file); found != recipes.end()) return found->second;
    // The right side is evaluated first, so a recipe that throws leaves no null entry behind. A
    // missing list is stored too, as an empty recipe, and is not looked for again until
    // forgetAll().
    return recipes[std::string(file)] = std::make_shared<ParticleSystem::Recipe>(readPackagedList(file));
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : recipe_(recipeFor(file)) {
    // This is as many as are ever born, so emit() does not make the vector grow.
    particles_.reserve(static_cast<size_t>(recipe_->count));
    scheduleUpdate();
}

void ParticleSystem::preload(std::string_view file) {
    recipeFor(file);
}

void ParticleSystem::forgetAll() {
    service<Recipes>().clear();
}

std::string_view ParticleSystem::pictureName() const {
    return recipe_->picture.name();
}

void ParticleSystem::emit() {
    const Recipe& recipe = *recipe_;
    // One heading serves both place and velocity, so particles start on a ring and fly straight
    // outwards.
    const Vec2 heading = direction(toRadians(recipe.direction.draw()));
    particles_.push_back({.position = heading * recipe.radius.draw(),
                          .velocity = heading * recipe.speed.draw(),
                          .birthplace = toScreen().origin,
                          .age = 0,
                          .life = recipe.life.draw(),
                          .size = recipe.size.draw(),
                          .angle = 0,
                          .spin = toRadians(recipe.spin.draw()),
                          .color = recipe.colors.at(generator.next() % recipe.colors.size())});
}

void ParticleSystem::update(float seconds) {
    const Recipe& recipe = *recipe_;
    elapsed_ += seconds;
    // Births follow the total time, not the frame, so rounding does not add up. With 100 particles
    // over 2 seconds, 0.5 seconds gives a share of 0.25, and births stop at 25. An emitSeconds of
    // 0 skips the division, and all are born at once.
    const float share = elapsed_ < recipe.emitSeconds ? elapsed_ / recipe.emitSeconds : 1;
    for (; static_cast<float>(emitted_) < share * static_cast<float>(recipe.count); ++emitted_) emit();

    // Drag 0.5 over 0.1 seconds keeps 0.95 of the velocity. The floor of 0 makes a very long frame
    // stop a particle instead of throwing it backwards.
    const float kept = std::max(0.0f, 1 - recipe.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + recipe.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Erasing here means that draw() meets only ages below the life, so its division has no zero
    // life to fear.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Both tests are needed, since a slow emitter can be empty between births. Removal comes last
    // because the parent may hold the only reference to this node.
    if (particles_.empty() && emitted_ == recipe.count) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Pose& pose) const {
    const Recipe& recipe = *recipe_;
    if (!recipe.picture) return;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // The length of this vector is the width on show: size 20 with endScale 0 is 10 across at
        // half its life. A quarter turn of it gives the other axis, which keeps the quad square.
        const Vec2 across = direction(particle.angle) * (particle.size * mix(1.0f, recipe.endScale, t));
        Transform place = pose.transform * Transform{across, {-across.y, across.x}, particle.position};
        // Cancels the emitter's movement since the birth: born with the emitter at x 100, which is
        // now at 130, a particle is shifted by -30.
        if (recipe.trail) place.origin += particle.birthplace - pose.transform.origin;
        // The cube holds the fade back until late: 0.875 of the opacity is left at half the life,
        // and about 0.27 at nine tenths.
        renderer.quad({recipe.picture.texture()}, place, Rect::around({}, {1, 1}), recipe.picture.area(),
                      Tint::of(particle.color, pose.opacity * (1 - t * t * t)));
    }
}

}  // namespace engine
