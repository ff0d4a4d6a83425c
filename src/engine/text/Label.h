#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Font.h"

namespace engine {

/// A text in any font, tinted by the node's colour. It is as large as its text, and its anchor is its middle.
class Label : public Node {
public:
    Label(Ref<Font> font, std::string_view text);

    void setText(std::string_view text);
    std::string_view text() const override { return text_; }
    std::string_view pictureName() const override { return setting_.picture.name(); }

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;

private:
    void typeset();

    Ref<Font> font_;
    std::string text_;
    Font::Setting setting_;
};

}  // namespace engine
