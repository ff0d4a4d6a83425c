#pragma once

#include "Tools/MokliHelper.h"
#include "engine/text/Label.h"

/// The lettering of the settings board and its pages.
namespace pelmora {

/// The one for the language in force.
inline std::string_view localized(std::string_view english, std::string_view chinese, std::string_view japanese) {
    const std::string language = languageSuffix();
    return language == "cn" ? chinese : language == "jp" ? japanese : english;
}

inline Ref<Label> boardLabel(std::string_view text, float size, float wrapWidth = 0) {
    auto label = make<Label>(systemFont("Arial", size * sizeScale(), wrapWidth * sizeScale()), text);
    label->setColor({1, 89, 134});
    return label;
}

}  // namespace pelmora
