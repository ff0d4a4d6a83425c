#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// A point or an offset, in points: origin bottom-left, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// The unit vector that lies so many radians anticlockwise from +x.
inline Vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Exactly `to` when t is 1.
template <class T>
constexpr T mix(T from, T to, float t) {
    return t >= 1 ? to : static_cast<T>(from + (to - from) * t);
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(float across, float up) const { return {width * across, height * up}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

/// An upright box. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    /// The point of the box that is nearest to p.
    Vec2 clamp(Vec2 p) const;
    /// What the two boxes share; empty when they are apart.
    Rect overlap(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// Maps a node's space into another: the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + turn(point); }
    /// The smallest upright box around the image of a box.
    Rect operator()(const Rect& box) const;
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }
    /// The point that maps to this one. Under a scale of 0 there is none, and the answer is far from everything.
    Vec2 undo(Vec2 point) const;
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    static constexpr Color grey(int level) {
        const auto value = static_cast<uint8_t>(level);
        return {value, value, value};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite = Color::grey(255);
inline constexpr Color kBlack = Color::grey(0);

}  // namespace engine
