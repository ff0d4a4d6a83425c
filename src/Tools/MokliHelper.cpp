/*
 * Answers what depends on the device: screen scale, sprite sheet names and language. The
 * resolution type is worked out anew on each request and selects a row of kResolutions, from which
 * scales and suffixes come. The language is stored, and falls back to the device's when none is
 * set. SpriteSheets ties loaded sheets to the life of an object.
 */
#include "Tools/MokliHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Picture.h"

namespace pelmora {
namespace {

/// By ResolutionType, from Unknown on.
constexpr std::array<MokliHelper::Resolution, 10> kResolutions{{
    {"", {}, 32, 1, ""},
    {"PAD", {768, 1024}, 64, 1, "-ipad"},
    {"PADHD", {1536, 2048}, 128, 2, "-ipadhd"},
    {"PHONE", {320, 568}, 32, 0.5f, ""},
    {"PHONEHD", {640, 960}, 60, 1, "-hd"},
    {"PHONEHD", {640, 1136}, 64, 1, "-hd"},
    {"PHONEHD", {640, 1136}, 64, 1, "-hd"},
    {"PHONEHD", {640, 1136}, 64, 1, "-hd"},
    {"PHONEHD", {640, 1136}, 64, 1, "-hd"},
    {"PADHD", {1536, 2048}, 128, 2, "-ipadhd"},
}};

ResolutionType phoneOfHeight(float height) {
    if (height == 960) return ResolutionType::Phone960;
    if (height == 1136) return ResolutionType::Phone1136;
    if (height == 1334) return ResolutionType::Phone1334;
    // Heights are matched exactly, so 568 and any unlisted height give Phone.
    return height == 2208 ? ResolutionType::Phone2208 : ResolutionType::Phone;
}

}  // namespace

MokliHelper& MokliHelper::getInstance() {
    static MokliHelper instance;
    return instance;
}

ResolutionType MokliHelper::getResolutionType() {
    switch (platform().target) {
        case Target::Android: return ResolutionType::Android;
        case Target::IPad: return window().frameSize().height == 2048 ? ResolutionType::PadHD : ResolutionType::Pad;
        case Target::IPhone: return phoneOfHeight(window().frameSize().height);
        case Target::Other: break;
    }
    return ResolutionType::Unknown;
}

const MokliHelper::Resolution& MokliHelper::getResolution() {
    // Unknown is -1, so the shift makes it row 0, and Android, which is 7, row 8. A new
    // ResolutionType needs its row at the same place in the table.
    const int row = static_cast<int>(getResolutionType()) + 1;
    return kResolutions[static_cast<size_t>(row)];
}

std::string MokliHelper::getSpriteFramesFileName(std::string_view name) {
    if (getResolutionType() == ResolutionType::Unknown) return "";
    // Cuts at the last dot and adds the suffix: balls.png becomes balls-hd.plist on Phone960. A
    // name without a dot is kept whole, as rfind then gives npos.
    return fmt::format("{}{}.plist", name.substr(0, name.rfind('.')), getResolution().sheetSuffix);
}

void MokliHelper::addSpriteFramesWithFile(std::string_view name) {
    addSpriteSheet(getSpriteFramesFileName(name));
}

void MokliHelper::removeSpriteFramesFromFile(std::string_view name) {
    removeSpriteSheet(getSpriteFramesFileName(name));
}

std::string MokliHelper::getLanguageSuffix() const {
    if (!languageSuffix_.empty()) return languageSuffix_;
    if (platform().language == Language::Chinese) return "cn";
    // Any device language other than these two gets English.
    return platform().language == Language::Japanese ? "jp" : "en";
}

void MokliHelper::setLanguageSuffix(std::string_view suffix) {
    languageSuffix_ = suffix == "cn" || suffix == "en" || suffix == "jp" ? suffix : "";
}

LanguageType MokliHelper::getLanguageType() const {
    const std::string suffix = getLanguageSuffix();
    if (suffix == "cn") return LanguageType::Chinese;
    return suffix == "jp" ? LanguageType::Japanese : LanguageType::English;
}

float backgroundWidth() {
    // The picture is opened on the first call only and its width is kept, so the search paths must
    // be set by then. A width of 1536 makes layoutUnit 2.
    static const float width = Picture("intro_bg.jpg").width();
    return width;
}

// The names are copied because the destructor needs them to unload the same sheets.
SpriteSheets::SpriteSheets(std::initializer_list<std::string_view> names) : names_(names.begin(), names.end()) {
    for (const std::string& name : names_) MokliHelper::addSpriteFramesWithFile(name);
}

SpriteSheets::~SpriteSheets() {
    for (const std::string& name : names_) MokliHelper::removeSpriteFramesFromFile(name);
}

}  // namespace pelmora
