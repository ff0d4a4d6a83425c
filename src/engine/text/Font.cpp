#include "engine/text/Font.h"

#include <bit>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// A font whose glyphs are boxes of one picture.
class AtlasFont final : public Font {
public:
    AtlasFont(std::string_view name, Picture picture, float lineHeight)
        : name_(name), picture_(std::move(picture)), lineHeight_(lineHeight) {}

    /// `source` and `offset` are measured from the top left, of the picture and of the glyph's place in the line.
    void define(char32_t character, const Rect& source, Vec2 offset, float advance) {
        const auto [width, height] = picture_.size();
        const Rect area = picture_.area({{source.origin.x / width, source.origin.y / height},
                                         {source.size.width / width, source.size.height / height}});
        entries_[character] = {{{{offset.x, lineHeight_ - offset.y - source.size.height}, source.size}, area}, advance};
    }

    void set(std::string_view text, Setting& setting) const override {
        float pen = 0;
        for (const char32_t character : decodeUtf8(text)) {
            const auto found = entries_.find(character);
            if (found == entries_.end()) {
                reportMissingGlyph(character, name_);
                continue;
            }
            setting.glyphs.emplace_back(found->second.glyph).box.origin.x += pen;
            pen += found->second.advance;
        }
        setting.picture = picture_;
        setting.size = {pen, lineHeight_};
    }

private:
    struct Entry {
        Glyph glyph;
        float advance = 0;
    };

    std::string name_;
    Picture picture_;
    float lineHeight_;
    std::map<char32_t, Entry> entries_;
};

}  // namespace

Ref<Font> characterMap(std::string_view picture, Size cell, char first) {
    const Picture atlas(picture);
    const auto font = make<AtlasFont>(picture, atlas, cell.height);
    const auto columns = static_cast<int>(atlas.width() / cell.width);
    const auto rows = static_cast<int>(atlas.height() / cell.height);
    for (int i = 0; i < columns * rows; ++i) {
        const auto [row, column] = std::div(i, columns);
        font->define(static_cast<char32_t>(first + i),
                     {cell.at(static_cast<float>(column), static_cast<float>(row)), cell}, {}, cell.width);
    }
    return font;
}

Ref<Font> bitmapFont(std::string_view file) {
    std::istringstream lines(files().read(file).value_or(""));
    std::string keyword;
    std::string picture;
    float lineHeight = 0;
    lines >> keyword >> picture >> lineHeight;
    const auto font = make<AtlasFont>(file, lines ? Picture(picture) : Picture(), lineHeight);
    uint32_t code = 0;
    Rect box;
    Vec2 offset;
    float advance = 0;
    while (lines >> code >> box.origin.x >> box.origin.y >> box.size.width >> box.size.height >> offset.x >> offset.y >>
           advance) {
        font->define(code, box, offset, advance);
    }
    return font;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> length);
        int read = 1;
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            character = character << 6 | static_cast<char32_t>(text[i++] & 0x3F);
        }
        characters += length == 0 || (length >= 2 && length <= 4 && read == length) ? character : U'\uFFFD';
    }
    return characters;
}

void reportMissingGlyph(char32_t character, std::string_view font) {
    reportMissing(fmt::format("U+{:04X} in {}", static_cast<uint32_t>(character), font));
}

}  // namespace engine
