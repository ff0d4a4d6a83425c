/*
 * Keeps a text as its font laid it out and draws it as tinted quads. Layout runs on construction
 * and when the text changes, not on each draw.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"

namespace engine {

Label::Label(Ref<Font> font, std::string_view text) : font_(std::move(font)), text_(text) {
    setAnchor({0.5f, 0.5f});
    typeset();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    typeset();
}

void Label::typeset() {
    // A font may append to the glyphs, so the old text's must go first.
    setting_.glyphs.clear();
    font_->set(text_, setting_);
    setSize(setting_.size);
}

void Label::draw(Renderer& renderer, const Pose& pose) const {
    if (!setting_.picture || pose.opacity <= 0) return;
    const Tint tint = Tint::of(color(), pose.opacity);
    for (const auto& [box, area] : setting_.glyphs)
        renderer.quad({setting_.picture.texture()}, pose.transform, box, area, tint);
}

}  // namespace engine
