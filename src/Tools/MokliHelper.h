#pragma once

#include <box2d/b2_math.h>

#include <string>
#include <vector>

#include "Tools/Types.h"

namespace pelmora {

enum class ResolutionType {
    Unknown = -1,
    Pad,
    PadHD,
    Phone,
    Phone960,
    Phone1136,
    Phone1334,
    Phone2208,
    Android,
    PadLarge
};
enum class LanguageType { English = 0, Chinese = 1, Japanese = 9 };

/// What kind of screen the game is on, how large a metre is on it, and which language it speaks.
class MokliHelper {
public:
    /// All that follows from a ResolutionType.
    struct Resolution {
        std::string_view folder;
        Size designSize;
        float pointsPerMetre;
        float sizeScale;
        std::string_view sheetSuffix;
    };

    static MokliHelper& getInstance();

    static ResolutionType getResolutionType();
    static const Resolution& getResolution();
    static float getPTMRatio() { return getResolution().pointsPerMetre; }
    static float getSizeScaleFactorByDesignResolution() { return getResolution().sizeScale; }

    static float ScreenToBox2D(float points) { return points / getPTMRatio(); }
    static float Box2DToScreen(float metres) { return metres * getPTMRatio(); }
    static b2Vec2 ScreenToBox2D(Vec2 point) { return {ScreenToBox2D(point.x), ScreenToBox2D(point.y)}; }
    static Vec2 Box2DToScreen(const b2Vec2& metres) { return {Box2DToScreen(metres.x), Box2DToScreen(metres.y)}; }

    static std::string getSpriteFramesFileName(std::string_view name);
    static void addSpriteFramesWithFile(std::string_view name);
    static void removeSpriteFramesFromFile(std::string_view name);

    /// "cn", "en" or "jp": the chosen language, or else the device's.
    std::string getLanguageSuffix() const;
    /// Anything but those three leaves the language to the device.
    void setLanguageSuffix(std::string_view suffix);
    LanguageType getLanguageType() const;

    static bool isCooperateGame(SceneType scene) { return scene >= SceneType::Race && scene <= SceneType::Capsule; }

private:
    std::string languageSuffix_;
};

/// The factor for lengths that were chosen for the design resolution.
inline float sizeScale() {
    return MokliHelper::getSizeScaleFactorByDesignResolution();
}
/// The width of a full-screen picture.
float backgroundWidth();
/// The factor for lengths that were chosen for a screen 768 wide.
inline float layoutUnit() {
    return backgroundWidth() / 768;
}
inline std::string languageSuffix() {
    return MokliHelper::getInstance().getLanguageSuffix();
}

/// Keeps sprite sheets loaded for as long as it lives. Declare it before any member that is made from their frames.
class SpriteSheets {
public:
    SpriteSheets(std::initializer_list<std::string_view> names);
    ~SpriteSheets();
    SpriteSheets(const SpriteSheets&) = delete;
    SpriteSheets& operator=(const SpriteSheets&) = delete;

private:
    std::vector<std::string> names_;
};

}  // namespace pelmora
