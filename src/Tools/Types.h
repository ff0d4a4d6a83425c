#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/scene/Layer.h"

namespace pelmora {

using namespace engine;

/// The games come first, the cooperative ones last among them.
enum class SceneType {
    None = -1,
    PushOut,
    PinBall,
    AvoidBacteria,
    HighStack,
    Boxing,
    MusicalChairs,
    ShootBasket,
    Curling,
    LightUp,
    Space,
    Rope,
    Transfer,
    FindMe,
    TouchShrink,
    Wheel,
    GuessCoin,
    Bombard,
    Order,
    Reversi,
    Flappy,
    Formula,
    Grid,
    Race,
    Syringe,
    Capsule,
    Random,  ///< only an entry of the menu
    Intro,
    ChooseGame,
    Prestrain,
};
inline constexpr int kGameCount = static_cast<int>(SceneType::Random);

/// A player's side. Red sits at the bottom edge; blue sits at the top and sees everything turned half round.
enum class BallType { Red = 1, Blue = 2, Neutral = 3 };
inline constexpr std::array kSides{BallType::Red, BallType::Blue};

enum class Winner { Draw, Red, Blue };

/// Which way the background drifts.
enum class FallType { Vertical = 0, Horizontal = 2 };

/// One T for each player. Going through it gives red's first.
template <class T>
struct PerSide {
    std::array<T, 2> values{};

    T& operator[](BallType side) { return values[side == BallType::Red ? 0 : 1]; }
    const T& operator[](BallType side) const { return values[side == BallType::Red ? 0 : 1]; }
    T& red() { return values[0]; }
    const T& red() const { return values[0]; }
    T& blue() { return values[1]; }
    const T& blue() const { return values[1]; }
    auto begin() { return values.begin(); }
    auto begin() const { return values.begin(); }
    auto end() { return values.end(); }
    auto end() const { return values.end(); }
};

constexpr bool isRed(BallType side) {
    return side == BallType::Red;
}
constexpr BallType rivalOf(BallType side) {
    return isRed(side) ? BallType::Blue : BallType::Red;
}
constexpr Winner winnerIs(BallType side) {
    return isRed(side) ? Winner::Red : Winner::Blue;
}

/// The side with more, or a draw.
inline Winner higherOf(const PerSide<int>& scores) {
    if (scores.red() == scores.blue()) return Winner::Draw;
    return scores.red() > scores.blue() ? Winner::Red : Winner::Blue;
}

// The four ways in which the names of pictures tell the sides apart.
constexpr int numberOf(BallType side) {
    return static_cast<int>(side);
}
constexpr int indexOf(BallType side) {
    return isRed(side) ? 0 : 1;
}
constexpr std::string_view nameOf(BallType side) {
    return isRed(side) ? "Red" : "Blue";
}
constexpr std::string_view lowerNameOf(BallType side) {
    return isRed(side) ? "red" : "blue";
}

/// The rotation that is upright for a player.
constexpr float facing(BallType side) {
    return isRed(side) ? 0 : 180;
}

/// The point at these fractions of the screen.
inline Vec2 screenAt(float across, float up) {
    return screenSize().at(across, up);
}
inline Vec2 screenCentre() {
    return screenSize().centre();
}
/// A point of a layout that was made on a screen of 768 by 1024.
inline Vec2 fromReference(float x, float y) {
    return screenAt(x / 768, y / 1024);
}
/// A point as a player sees it, on the screen; and the other way round.
inline Vec2 seenBy(BallType side, Vec2 point) {
    return isRed(side) ? point : screenAt(1, 1) - point;
}

inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomMiddle{0.5f, 0};
inline constexpr Vec2 kMiddleLeft{0, 0.5f};
inline constexpr Vec2 kMiddle{0.5f, 0.5f};
inline constexpr Vec2 kMiddleRight{1, 0.5f};
inline constexpr Vec2 kTopMiddle{0.5f, 1};

}  // namespace pelmora
