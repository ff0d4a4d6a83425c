#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// Turns a text into pictures in a row.
class Font : public RefCounted {
public:
    struct Glyph {
        Rect box;   ///< in points from the bottom-left corner of the text
        Rect area;  ///< texture coordinates
    };
    struct Setting {
        Picture picture;
        std::vector<Glyph> glyphs;
        Size size;
    };

    /// Fills a setting that has no glyphs yet. Characters that the font lacks are reported and left out.
    virtual void set(std::string_view text, Setting& setting) const = 0;
};

/// Equal cells of one picture, row by row, that stand for consecutive characters from `first` on.
Ref<Font> characterMap(std::string_view picture, Size cell, char first);

/// A baked font. Its file has a line "font PICTURE LINE_HEIGHT", and then for each glyph
/// "CODE_POINT X Y WIDTH HEIGHT LEFT TOP ADVANCE", in pixels from the top left.
Ref<Font> bitmapFont(std::string_view file);

/// A font of the machine, or whichever other has all of a text's characters. Text wraps at `wrapWidth`, if given.
Ref<Font> systemFont(std::string family, float size, float wrapWidth = 0);
/// The families to try, in order, before leaving the choice to the machine.
void setFallbackFamilies(std::vector<std::string> families);
/// Closes the font files that were opened.
void closeSystemFonts();

/// Bytes that are not UTF-8 become U+FFFD, one for each longest start of a sequence that cannot be completed.
std::u32string decodeUtf8(std::string_view text);
/// Surrogates and numbers past U+10FFFF become U+FFFD.
std::string encodeUtf8(std::u32string_view characters);
void reportMissingGlyph(char32_t character, std::string_view font);

}  // namespace engine
